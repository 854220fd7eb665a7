/*
 * Checks an object pool that builds instances from a template, queues them when they are despawned
 * and hands them out again. The pool numbers each new instance in its name, so tests can tell a
 * reused object from a fresh one by name or by pointer. Later tests cover queue entries that have
 * become unusable because the object was destroyed with its scene or activated by someone else.
 * Pool state lasts through a test, so the expected numbers depend on the order of spawns.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/pool/ThePool.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::Systems::ThePool;

class Box : public Engine::Behaviour {
public:
    int closes = 0;
    // Despawning deactivates the object, which raises OnDisable, so this counts how often an
    // instance was put away.
    void OnDisable() override { ++closes; }
};

class ThePoolTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        box = Engine::Resources::RegisterTemplate("Boxes/HomeBox", [](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create("HomeBox", parent);
            go->AddComponent<Box>();
            return go;
        });
        Engine::SceneManager::RegisterScene(0, "Home", [] { Engine::GameObject::Create("home"); });
        Engine::SceneManager::RegisterScene(1, "Other", [] { Engine::GameObject::Create("other"); });
    }
    const Engine::Template* box = nullptr;
};

TEST_F(ThePoolTest, SpawnReusesADespawnedInstanceBeforeMakingANewOne) {
    Engine::GameObject* first = ThePool::Spawn(box);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "HomeBox (1)");
    ThePool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<Box>()->closes, 1);
    EXPECT_EQ(ThePool::GetStackCount(box), 1);

    // The queued instance is used up first; only the spawn after it, with the queue empty, makes
    // number 2.
    EXPECT_EQ(ThePool::Spawn(box), first);
    EXPECT_TRUE(first->activeSelf());
    Engine::GameObject* second = ThePool::Spawn(box);
    EXPECT_EQ(second->name, "HomeBox (2)");
}

TEST_F(ThePoolTest, SpawnFormsPlaceTagAndParent) {
    auto* parent = Engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    Engine::GameObject* tagged = ThePool::Spawn(box, "Player", {1, 2, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(tagged->tag, "Player");
    EXPECT_EQ(tagged->transform()->position(), Engine::Vector3(1, 2, 0));
    Engine::GameObject* child =
        ThePool::Spawn(box, parent->transform(), {3, 0, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // The position is in world space: under a parent at x = 10 the child still ends at x = 3,
    // which is -7 relative to the parent.
    EXPECT_EQ(child->transform()->position(), Engine::Vector3(3, 0, 0));
    Box* component = ThePool::Spawn<Box>(box);
    ASSERT_NE(component, nullptr);
    // The two spawns above took numbers 1 and 2 from the same template, and the component form
    // counts on from them.
    EXPECT_EQ(component->gameObject()->name, "HomeBox (3)");
    EXPECT_EQ(ThePool::Spawn(nullptr), nullptr);
}

TEST_F(ThePoolTest, DespawningAStrangerLogsAndDestroysIt) {
    Engine::LogCapture log;
    auto* stranger = Engine::GameObject::Create("Loose");
    // A plain pointer could not be tested after the destruction; the Ref turns false once the
    // object is gone, one frame later.
    Engine::Ref<Engine::GameObject> ref = stranger;
    ThePool::Despawn(stranger);
    EXPECT_EQ(log.Count("Object 'Loose' wasn't spawned from a pool. Destroying it instead."), 1);
    Frames(1);
    EXPECT_FALSE(ref);
}

// Queued twice, the same object would go to two users at once, so the second spawn has to give a
// different one.
TEST_F(ThePoolTest, DespawningTwiceQueuesOnce) {
    Engine::GameObject* a = ThePool::Spawn(box);
    ThePool::Despawn(a);
    ThePool::Despawn(a);
    EXPECT_EQ(ThePool::GetStackCount(box), 1);
    EXPECT_EQ(ThePool::Spawn(box), a);
    EXPECT_NE(ThePool::Spawn(box), a);
}

TEST_F(ThePoolTest, AfterItsSceneUnloadsAQueuedInstanceIsSkippedForTheNextNumber) {
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    Engine::GameObject* a = ThePool::Spawn(box);
    ThePool::Despawn(a);
    Engine::SceneManager::LoadScene(1);
    Frames(1);
    // The queue still has an entry for the instance that went with scene 0. Spawn passes over it
    // and builds a new one, and the numbering goes on to 2 rather than starting again.
    Engine::GameObject* b = ThePool::Spawn(box);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "HomeBox (2)");
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(ThePoolTest, AMemberReactivatedInPlaceIsNotHandedOutAgain) {
    Engine::GameObject* screen = ThePool::Spawn(box);
    ThePool::Despawn(screen);
    // The screen registry reopens the closed screen without spawning it.
    EXPECT_TRUE(ThePool::RemoveFromQueue(screen));
    screen->SetActive(true);
    EXPECT_EQ(ThePool::GetStackCount(box), 0);
    EXPECT_NE(ThePool::Spawn(box), screen);

    // Reactivated without leaving the queue: a spawn still passes it by.
    Engine::GameObject* other = ThePool::Spawn(box);
    ThePool::Despawn(other);
    // The entry stays queued while its object is active and in use, so Spawn has to check the
    // object's state and not just take the front of the queue.
    other->SetActive(true);
    Engine::GameObject* next = ThePool::Spawn(box);
    EXPECT_NE(next, other);
    EXPECT_NE(next, screen);
}

TEST_F(ThePoolTest, PreloadFillsTheQueue) {
    auto* holder = Engine::GameObject::Create("holder");
    auto made = ThePool::Preload(box, 2, holder->transform());
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(ThePool::GetStackCount(box), 2);
    EXPECT_EQ(made[1]->transform()->parent(), holder->transform());
    EXPECT_FALSE(made[0]->activeSelf());

    ThePool::PoolPreLoad(box, 2, holder->transform());
    // PoolPreLoad adds two more to the two already waiting; it does not fill up to a total of two.
    EXPECT_EQ(ThePool::GetStackCount(box), 4);
    EXPECT_EQ(holder->transform()->GetChild(3)->gameObject()->name, "HomeBox (4)");
    // The oldest entry comes out first, so this is a queue in spite of the name GetStackCount.
    EXPECT_EQ(ThePool::Spawn(box), made[0]);

    ThePool::ClearPool();
    EXPECT_EQ(ThePool::GetStackCount(box), 0);
    // ClearPool resets the numbering along with the queue, so the next instance is number 1 again.
    EXPECT_EQ(ThePool::Spawn(box)->name, "HomeBox (1)");
}

}  // namespace
