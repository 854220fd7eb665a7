/*
 * Checks when behaviours get their hooks as objects are created, switched on and off, instantiated
 * and destroyed, and when references to them go empty. A recording behaviour appends its hooks to
 * one global log, which tests join into a string and compare, so both order and absence count.
 * That log outlives a test, so the fixture clears it. Cases that run no frames see no Start or
 * Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/WorldFixture.h"

namespace {

std::vector<std::string> g_log;

// The name is read when a hook runs. Awake and OnEnable run inside AddComponent on an active
// object, so a tagName set afterwards shows from the later hooks on. Update is counted, not
// logged, so the strings do not depend on the number of frames.
class Recorder : public Engine::Behaviour {
public:
    std::string tagName = "r";
    void Awake() override { g_log.push_back(tagName + ":Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ":OnEnable"); }
    void Start() override { g_log.push_back(tagName + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log.push_back(tagName + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ":OnDestroy"); }
    int updates = 0;
};

class LifecycleTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_log.clear();
    }
};

std::string Joined() {
    std::string s;
    for (auto& l : g_log) s += (s.empty() ? "" : " ") + l;
    return s;
}

struct HookCase {
    const char* name;
    void (*act)();
    const char* expected;
};

void AddToActive() {
    Engine::GameObject::Create("a")->AddComponent<Recorder>();
}
// Nothing before the bar proves that adding to an inactive object runs no hook.
void AddToInactiveThenActivate() {
    auto* go = Engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    g_log.push_back("|");
    go->SetActive(true);
}
void DeactivateAndReactivate() {
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    go->SetActive(false);
    go->SetActive(true);
}
void InstantiateTemplate() {
    // Awake must wait until the builder has returned, or the log would open with r:Awake.
    const auto* t = Engine::Resources::RegisterTemplate("Test/Thing", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("thing", parent);
        auto* r = go->AddComponent<Recorder>();
        r->tagName = "built";  // set by the builder before Awake sees it
        g_log.push_back("builder-done");
        return go;
    });
    Engine::Instantiate(t);
}
void DestroyDeferred() {
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    Engine::Object::Destroy(go);
    g_log.push_back("|");
    // Runs the deferred destruction by hand, without a frame; Destroy itself only marks, so no
    // teardown hook stands before the bar.
    Engine::World::Get().ProcessDestroys();
}
void DestroyInactive() {
    auto* go = Engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    go->SetActive(false);
    Engine::Object::DestroyImmediate(go);
}
void NeverActivatedIsSilent() {
    auto* go = Engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Engine::Object::DestroyImmediate(go);
}

TEST_F(LifecycleTest, HookOrders) {
    const HookCase cases[] = {
        {"add to active", AddToActive, "r:Awake r:OnEnable"},
        {"add to inactive", AddToInactiveThenActivate, "| r:Awake r:OnEnable"},
        {"deactivate", DeactivateAndReactivate, "r:Awake r:OnEnable r:OnDisable r:OnEnable"},
        {"instantiate", InstantiateTemplate, "builder-done built:Awake built:OnEnable"},
        {"destroy", DestroyDeferred, "r:Awake r:OnEnable | r:OnDisable r:OnDestroy"},
        {"destroy inactive", DestroyInactive, "r:Awake r:OnEnable r:OnDisable r:OnDestroy"},
        {"never awoken", NeverActivatedIsSilent, ""},
    };
    for (const auto& c : cases) {
        // Reset comes before the clear, so hooks run by tearing down the last case's objects do
        // not leak into this one's string.
        Engine::World::Reset();
        g_log.clear();
        c.act();
        EXPECT_EQ(Joined(), c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAndNotForMarkedObjects) {
    auto* a = Engine::GameObject::Create("a")->AddComponent<Recorder>();
    auto* go = Engine::GameObject::Create("b");
    auto* b = go->AddComponent<Recorder>();
    b->tagName = "b";
    // b is marked before its first frame, so it gets no Start. Its first two entries read r
    // because the name was set after AddComponent.
    Engine::Object::Destroy(go);
    Frames(3);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(Joined(), "r:Awake r:OnEnable r:Awake r:OnEnable r:Start b:OnDisable b:OnDestroy");
}

TEST_F(LifecycleTest, RefReadsNullOnceTheTargetIsTornDown) {
    auto* go = Engine::GameObject::Create("a");
    Engine::Ref<Recorder> ref = go->AddComponent<Recorder>();
    Engine::Ref<Engine::GameObject> goRef = go;
    Engine::Object::Destroy(go);
    EXPECT_TRUE(ref);  // deferred: still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateFromOwnUpdateIsSafe) {
    struct SelfDestroyer : Engine::Behaviour {
        void Update() override {
            Engine::Object::DestroyImmediate(gameObject());
            ran = true;  // memory stays valid until the end of the frame
        }
        bool ran = false;
    };
    auto* go = Engine::GameObject::Create("a");
    Engine::Ref<SelfDestroyer> ref = go->AddComponent<SelfDestroyer>();
    // The second frame would reach the destroyed behaviour again if it were still being updated.
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Engine::World::Get().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActivationAndDestruction) {
    auto* parent = Engine::GameObject::Create("p");
    auto* child = Engine::GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->tagName = "c";
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; the parent's state is what makes it inactive.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(parent->transform()->Find("c"), child->transform());
    Engine::Object::DestroyImmediate(parent);
    // The disable hook ran at deactivation; destroying an inactive tree runs only the destroy hooks.
    EXPECT_EQ(Joined(), "r:Awake r:OnEnable c:OnDisable c:OnDestroy");
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacementWhenAsked) {
    auto* a = Engine::GameObject::Create("a");
    a->transform()->SetLocalPosition({2, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = Engine::GameObject::Create("b");
    b->transform()->SetPosition({4, 4, 0});
    // With true the world place stays: x = 4 under a parent at 2 with scale 2 becomes local (4 -
    // 2) / 2 = 1. With false the local value stays, so after detaching, that 1 is the world x.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 4, 1e-5);
    EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-5);
    b->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform()->position().x, 1, 1e-5);
}

// Behaviours that keep a per-frame hook empty are skipped for it from then on; the others keep
// being called, through the world packing its list after many are destroyed, and each hook is
// skipped only for the behaviours that keep that one empty.
struct OnlyLate : Engine::Behaviour {
    void LateUpdate() override { ++lates; }
    int lates = 0;
};

TEST_F(LifecycleTest, EmptyHooksAreSkippedAndBusyOnesKeepRunning) {
    // The idle ones are made first, so destroying them leaves holes in front of busy and late.
    // OnlyLate keeps Update empty and Recorder keeps LateUpdate empty, so each kind is skipped for
    // a different hook.
    std::vector<Engine::GameObject*> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(Engine::GameObject::Create("idle"));
    for (auto* go : idle) go->AddComponent<OnlyLate>();
    auto* busy = Engine::GameObject::Create("busy")->AddComponent<Recorder>();
    auto* late = Engine::GameObject::Create("late")->AddComponent<OnlyLate>();
    Frames(3);
    EXPECT_EQ(busy->updates, 3);
    EXPECT_EQ(late->lates, 3);
    // Most of the list goes: the survivors move down into slots that were skipped for Update.
    for (auto* go : idle) Engine::Object::Destroy(go);
    Frames(1);
    auto* added = Engine::GameObject::Create("added")->AddComponent<Recorder>();
    Frames(3);
    // The survivors ran 3 + 1 + 3 = 7 frames; the one added after the mass destruction ran the
    // last 3.
    EXPECT_EQ(busy->updates, 7);
    EXPECT_EQ(late->lates, 7);
    EXPECT_EQ(added->updates, 3);
}

}  // namespace
