/*
 * Runs scene loads and unloads frame by frame and checks which scenes, objects and progress values
 * remain. The fixture registers index 0 as "Boot" and index 1 as "Game", whose hooks create the
 * root objects that tests look up by name. A request takes effect as frames pass, so Frames stands
 * between the call and the checks. The scene list is global state that a world reset empties, so
 * SetUp registers it for each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Task.h"
#include "engine/ui/Canvas.h"
#include "tests/support/WorldFixture.h"

namespace {

class Spawner : public Engine::Behaviour {
public:
    // Filled by Start and not on construction, so a set value proves that Start has run.
    Engine::Ref<Engine::GameObject> made;
    void Start() override { made = Engine::GameObject::Create("spawned"); }
};

class SceneTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::SceneManager::RegisterScene(0, "Boot", [] { Engine::GameObject::Create("boot-root"); });
        Engine::SceneManager::RegisterScene(
            1, "Game", [] { Engine::GameObject::Create("game-root")->AddComponent<Spawner>(); });
    }
};

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepsSurvivors) {
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    auto* survivor = Engine::GameObject::Create("survivor");
    Engine::Object::DontDestroyOnLoad(survivor);
    Engine::Ref<Engine::GameObject> ref = survivor;

    // With a latency of 3 the load is still pending after two frames and done after the third.
    Engine::SceneManager::SetLoadLatencyFrames(3);
    auto op = Engine::SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LE(op->progress, 0.9f);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);

    auto unload = Engine::SceneManager::UnloadSceneAsync(0);
    Frames(3);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(Engine::GameObject::Find("boot-root"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("game-root"), nullptr);
    EXPECT_TRUE(ref);
    // "Boot" was the active scene; once it is gone, the remaining one takes over.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name, "Game");
}

TEST_F(SceneTest, ObjectsMadeByAGameSceneHookStayWhenTheActiveStartupSceneUnloads) {
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    Engine::SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Additive);
    Frames(2);  // loaded, and the spawner's Start ran while "Boot" is still the active scene
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name, "Boot");
    auto* spawner = Engine::World::Get().FindObjectOfType<Spawner>();
    ASSERT_TRUE(spawner->made);
    Engine::SceneManager::UnloadSceneAsync(0);
    Frames(2);
    EXPECT_TRUE(spawner->made);
    // The object belongs to its spawner's scene, not to the one active when Start ran; otherwise
    // unloading "Boot" would have taken it along.
    EXPECT_EQ(spawner->made->scene()->name, "Game");
}

TEST_F(SceneTest, SingleLoadReplacesEveryScene) {
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    Engine::SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(Engine::GameObject::Find("boot-root"), nullptr);
}

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercent) {
    auto op = Engine::SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Additive);
    // Set before a frame runs, so five frames cannot finish the load; after the release one is
    // enough.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNeverCompletes) {
    // Index 9 is not registered, yet the call returns an operation that can be polled.
    auto op = Engine::SceneManager::LoadSceneAsync(9);
    Frames(2);
    EXPECT_FALSE(op->isDone);
}

// A test's scenes and screen size must not reach the next test run in the same process.
TEST_F(SceneTest, WorldResetForgetsTheBuildSettingsAndTheScreenSize) {
    // Differs from the 1080 by 1920 expected below, so the reset has something to undo.
    Engine::Canvas::SetScreenSize(540, 960);
    ASSERT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 2);
    Engine::World::Reset();
    EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 0);
    EXPECT_EQ(Engine::Canvas::ScreenSize().x, 1080);
    EXPECT_EQ(Engine::Canvas::ScreenSize().y, 1920);
}

}  // namespace
