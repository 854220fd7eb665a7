/*
 * Tests the ways to spread work over frames: routines and delayed calls owned by a behaviour,
 * free-standing tasks, and work posted from another thread. Counter supplies routines whose counts
 * show how often they resumed, while Frames and Seconds advance the world. The tests fix what ends
 * each kind of work, how a nested wait returns to its caller, and that an exception does not stop
 * the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

namespace {

class Counter : public Engine::Behaviour {
public:
    int ticks = 0;
    int finished = 0;
    // Counts before it waits, so the total is one for the start plus one for each frame in which
    // it resumes.
    Engine::Routine Tick() {
        while (true) {
            ++ticks;
            co_await Engine::NextFrame{};
        }
    }
    Engine::Routine Child() {
        co_await Engine::WaitForSeconds{0.1f};
        ++finished;
    }
    // Adds 10 only after Child has added 1, so 11 means both ran, and 0 means the parent is still
    // waiting.
    Engine::Routine Parent() {
        co_await Child();
        finished += 10;
    }
};

using SchedulingTest = Testing::WorldFixture;

TEST_F(SchedulingTest, RoutinesStopWhenTheObjectIsDeactivatedButNotWhenDisabled) {
    auto* go = Engine::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    c->StartCoroutine(c->Tick());
    EXPECT_EQ(c->ticks, 1);  // runs to its first wait at once
    Frames(2);
    EXPECT_EQ(c->ticks, 3);
    c->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(c->ticks, 4);
    // Disabling the component let the routine go on to 4; deactivating its object ends it there.
    go->SetActive(false);
    Frames(3);
    EXPECT_EQ(c->ticks, 4);
}

TEST_F(SchedulingTest, NestedRoutineResumesItsParentWhenDone) {
    auto* c = Engine::GameObject::Create("a")->AddComponent<Counter>();
    c->StartCoroutine(c->Parent());
    Seconds(0.05f);
    EXPECT_EQ(c->finished, 0);
    Seconds(0.1f);
    EXPECT_EQ(c->finished, 11);
}

TEST_F(SchedulingTest, StopCoroutineByHandle) {
    auto* c = Engine::GameObject::Create("a")->AddComponent<Counter>();
    auto h = c->StartCoroutine(c->Tick());
    Frames(1);
    // One count at the start and one in the single frame before this call make 2, and the handle
    // stops the routine there.
    c->StopCoroutine(h);
    Frames(3);
    EXPECT_EQ(c->ticks, 2);
}

TEST_F(SchedulingTest, DelayedCallsRunWhileDisabledAndCancelByName) {
    auto* go = Engine::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    int a = 0, b = 0;
    c->Invoke("A", 0.1f, [&] { ++a; });
    c->Invoke("A", 0.1f, [&] { ++a; });  // duplicates allowed
    c->InvokeRepeating("B", 0.0f, 0.05f, [&] { ++b; });
    // Unlike routines, delayed calls keep running through both of these.
    c->SetEnabled(false);
    go->SetActive(false);
    EXPECT_TRUE(c->IsInvoking("A"));
    Seconds(0.12f);
    EXPECT_EQ(a, 2);
    EXPECT_FALSE(c->IsInvoking("A"));
    int bSoFar = b;
    // With no initial delay and a period of 0.05, calls fall due at 0, 0.05 and 0.10, all within
    // the 0.12 seconds run.
    EXPECT_GE(bSoFar, 3);
    c->CancelInvoke("B");
    Seconds(0.2f);
    EXPECT_EQ(b, bSoFar);
}

TEST_F(SchedulingTest, DelayedCallsEndWithTheirBehaviour) {
    auto* go = Engine::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    int a = 0;
    c->Invoke("A", 0.1f, [&] { ++a; });
    Engine::Object::Destroy(go);
    Seconds(0.2f);
    EXPECT_EQ(a, 0);
}

// The Ref is a parameter, so it is kept in the coroutine's own frame across the wait. Get gives
// null once the counter is destroyed, and the task still finishes and raises touched.
Engine::Task<> TouchLater(Engine::Ref<Counter> target, int* touched) {
    co_await Engine::Tasks::Delay(100);
    if (Counter* c = target.Get()) c->ticks = 99;
    ++*touched;
}

TEST_F(SchedulingTest, TaskOutlivingItsStarterReachesItOnlyThroughRef) {
    auto* go = Engine::GameObject::Create("a");
    int touched = 0;
    TouchLater(go->AddComponent<Counter>(), &touched);
    Engine::Object::Destroy(go);
    Seconds(0.2f);
    EXPECT_EQ(touched, 1);
}

Engine::Task<int> Answer() {
    co_await Engine::Tasks::Frames(2);
    co_return 42;
}
Engine::Task<> Chain(int* out) {
    // Read before the wait, so the frames spent inside Answer are added to its result: 42 + 2 =
    // 44.
    int start = Engine::Time::FrameCount();
    int v = co_await Answer();
    *out = v + (Engine::Time::FrameCount() - start);
}

TEST_F(SchedulingTest, TasksAwaitTasksAndFrames) {
    int out = 0;
    Chain(&out);
    Frames(1);
    EXPECT_EQ(out, 0);
    Frames(1);
    EXPECT_EQ(out, 44);
}

// The wait comes first, so the exception is thrown a frame later, when the caller has long since
// returned.
Engine::Task<> Throws() {
    co_await Engine::Tasks::NextFrame();
    throw std::runtime_error("boom");
}
Engine::Task<> CatchesChild(bool* caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

TEST_F(SchedulingTest, ExceptionInAFireAndForgetTaskIsLoggedAndContained) {
    Engine::LogCapture log;
    // Nobody awaits this task, so its exception goes to the log. The one inside CatchesChild
    // reaches its awaiting parent instead, which is why just one line is expected.
    Throws();
    bool caught = false;
    CatchesChild(&caught);
    Frames(3);
    EXPECT_EQ(log.Count("Exception in a task: boom"), 1);
    EXPECT_TRUE(caught);
}

TEST_F(SchedulingTest, WaitUntilCompletesAtOnceWhenAlreadyTrue) {
    bool done = false;
    // The flag is passed as a parameter because parameters are copied into the coroutine frame,
    // while captures would live in a lambda object that is gone after this statement.
    [](bool* d) -> Engine::Task<> {
        co_await Engine::Tasks::WaitUntil([] { return true; });
        *d = true;
    }(&done);
    EXPECT_TRUE(done);
}

TEST_F(SchedulingTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    bool onMain = false;
    std::thread t([&] { Engine::MainThread::Post([&] { onMain = Engine::MainThread::IsMainThread(); }); });
    // Joining makes sure the work has been posted before the check, so a false flag means it is
    // waiting for the next frame.
    t.join();
    EXPECT_FALSE(onMain);
    Frames(1);
    EXPECT_TRUE(onMain);
}

TEST_F(SchedulingTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Engine::Behaviour {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    Engine::LogCapture log;
    // Created before the counter, whose ticks still reach 1 + 2 = 3. Two log lines in two frames
    // show that the thrower goes on being updated after its first failure.
    Engine::GameObject::Create("t")->AddComponent<Thrower>();
    auto* c = Engine::GameObject::Create("c")->AddComponent<Counter>();
    c->StartCoroutine(c->Tick());
    Frames(2);
    EXPECT_EQ(log.Count("bad update"), 2);
    EXPECT_EQ(c->ticks, 3);
}

}  // namespace
