#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using DestroyQueueTest = Testing::WorldFixture;

// The load completes at the scene step, before the end-of-frame destruction: the marked object
// is already gone with its scene by then.
TEST_F(DestroyQueueTest, AnObjectMarkedInASceneThatUnloadsTheSameFrameIsTornDownOnce) {
    Engine::SceneManager::RegisterScene(0, "A", [] { Engine::GameObject::Create("a"); });
    Engine::SceneManager::RegisterScene(1, "B", [] { Engine::GameObject::Create("b"); });
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    auto* doomed = Engine::GameObject::Create("doomed");
    Engine::Ref<Engine::GameObject> ref = doomed;
    Engine::Object::Destroy(doomed);
    Engine::SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(Engine::GameObject::Find("b"), nullptr);
}

struct CountsStarts : Engine::Behaviour {
    static inline int starts = 0;
    void Start() override { ++starts; }
};

// Made after this frame's starts ran and destroyed at once: its start was still queued when its
// memory went at the end of the frame, and the next frame's starts must not read it (the
// sanitizer build catches the read).
struct MakesAndDestroysInLateUpdate : Engine::Behaviour {
    void LateUpdate() override {
        if (done) return;
        done = true;
        auto* go = Engine::GameObject::Create("short-lived");
        go->AddComponent<CountsStarts>();
        Engine::Object::DestroyImmediate(go);
    }
    bool done = false;
};

TEST_F(DestroyQueueTest, ABehaviourDestroyedBeforeItsFirstStartIsNeverStarted) {
    CountsStarts::starts = 0;
    Engine::GameObject::Create("maker")->AddComponent<MakesAndDestroysInLateUpdate>();
    Frames(3);
    EXPECT_EQ(CountsStarts::starts, 0);
}

}  // namespace
