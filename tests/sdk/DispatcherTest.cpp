/*
 * Pins down which thread an answer arrives on, in what order jobs run, and what stopping does to
 * work still waiting. Most tests build a Dispatcher of their own: Raise, Resolve and After hand it
 * work, its mode picks the thread, and its journal records where callbacks ran. Work for the main
 * thread needs the test to pump frames, so the tests wait with PumpUntil, or hold back on purpose
 * to catch a callback that is posted but not yet run. The last test drives a bare Worker from
 * several threads.
 */
#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "sdk/core/Dispatcher.h"
#include "sdk/core/ServiceClock.h"
#include "sdk/core/Timing.h"
#include "sdk/core/Worker.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Delivery;

class DispatcherTest : public Testing::SdkFixture {};

TEST_F(DispatcherTest, Delivery_RaisesOnTheThreadOfItsMode) {
    struct Case {
        Delivery mode;
        bool main;
        bool sameThreadAsCaller;
    } cases[] = {
        {Delivery::MainThread, true, true}, {Delivery::Worker, false, false}, {Delivery::Inline, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Sdk::DeliveryName(c.mode)));
        Sdk::Dispatcher d("test", c.mode);
        std::atomic<bool> ran{false};
        d.Raise("Answer", {"x"}, 5, [&] { ran = true; });
        if (c.mode == Delivery::Inline) {
            EXPECT_TRUE(ran) << "inline answers before the call returns";
        }
        ASSERT_TRUE(PumpUntil([&] { return ran.load(); }));
        auto entry = d.journal().Last("Answer");
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->callback);
        EXPECT_EQ(entry->args, std::vector<std::string>{"x"});
        EXPECT_EQ(entry->mainThread, c.main);
        // The test body runs on the main thread, so Inline and MainThread both match the caller
        // here; the check of ran before pumping is what sets Inline apart.
        EXPECT_EQ(entry->thread == std::this_thread::get_id(), c.sameThreadAsCaller);
    }
}

TEST_F(DispatcherTest, Future_PlainContinuationOnServiceThreadAndMainOnMain) {
    // On the frame clock the answer waits for the next frame, so both continuations are in place
    // before it comes, however the threads run.
    Sdk::ServiceClock::UseFrameTime();
    Sdk::Dispatcher d("test", Delivery::Worker);
    auto f = d.Resolve<int>("Op", 5, [] { return std::optional<int>(7); });
    std::atomic<int> plain{0}, main{0};
    f.ContinueWith([&](const int& v) { plain = v; });
    f.ContinueWithOnMainThread([&](const int& v) { main = v; });
    ASSERT_TRUE(PumpUntil([&] { return plain == 7 && main == 7; }));
    auto onWorker = d.journal().Last("Op.ContinueWith");
    auto onMain = d.journal().Last("Op.ContinueWithOnMainThread");
    ASSERT_TRUE(onWorker && onMain);
    EXPECT_FALSE(onWorker->mainThread);
    EXPECT_TRUE(onMain->mainThread);

    // A plain int is enough: the continuation runs inside the ContinueWith call, on this thread.
    int late = 0;
    f.ContinueWith([&](const int& v) { late = v; });
    EXPECT_EQ(late, 7) << "a continuation added after completion runs at once";
}

TEST_F(DispatcherTest, Future_ThrowingContinuationIsLoggedAndTheOthersStillRun) {
    Engine::LogCapture log;
    Sdk::Dispatcher d("test", Delivery::Worker);
    auto f = d.Resolve<int>("Op", 0, [] { return std::optional<int>(1); });
    std::atomic<bool> after{false};
    f.ContinueWith([](const int&) { throw std::runtime_error("bad value"); });
    f.ContinueWithOnMainThread([](const int&) { throw std::runtime_error("bad main value"); });
    f.ContinueWith([&](const int&) { after = true; });
    // Both conditions are needed, as the plain continuations and the main-thread one run on
    // different threads and may finish in either order.
    ASSERT_TRUE(PumpUntil([&] { return after.load() && log.Contains("bad main value"); }));
    EXPECT_EQ(log.Count("test: exception in Op continuation: bad value"), 1);
}

TEST_F(DispatcherTest, Shutdown_SilencesWhatWasAlreadyPostedToTheMainThread) {
    Sdk::Dispatcher d("test", Delivery::MainThread);
    bool ran = false;
    d.Raise("Late", {}, 0, [&] { ran = true; });
    ASSERT_TRUE(d.WaitIdle(std::chrono::seconds(2)));  // posted, not yet run
    d.Shutdown();
    // Two frames give the posted callback its chance; it must neither run nor reach the journal.
    Frames(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(d.journal().Count("Late"), 0);
}

TEST_F(DispatcherTest, Worker_RunsJobsByDueTimeAndJoinsOnStop) {
    Sdk::Timing::SetScale(1.0);
    Sdk::Dispatcher d("test", Delivery::Worker);
    std::mutex m;
    std::vector<int> order;
    auto add = [&](int v) {
        std::lock_guard lock(m);
        order.push_back(v);
    };
    // Added out of order on purpose: delays of 30, 10, 0 and 0 ms give 1, 11, 2, 3, and the two
    // jobs without delay keep the order they were added in.
    d.After(30, [&] { add(3); });
    d.After(10, [&] { add(2); });
    d.After(0, [&] { add(1); });
    d.After(0, [&] { add(11); });
    ASSERT_TRUE(d.WaitIdle(std::chrono::seconds(2)));
    EXPECT_EQ(order, (std::vector<int>{1, 11, 2, 3}));
    // Starts true and would be cleared by the job, which is due in 10 s, so it stays true when
    // Shutdown discards the job instead of running it.
    bool dropped = true;
    d.After(10000, [&] { dropped = false; });
    d.Shutdown();
    EXPECT_TRUE(dropped);
}

// One thread stops the worker over and over while others schedule on it: no stop may hang
// joining a thread that a concurrent schedule or stop kept alive, and the worker runs jobs after.
TEST_F(DispatcherTest, Worker_StopsRacingSchedulesAndStopsNeitherHangNorStrandTheWorker) {
    using namespace std::chrono_literals;
    Sdk::Timing::SetScale(1.0);
    Sdk::Worker w("race");
    std::atomic<bool> done{false};
    std::atomic<int> ran{0};
    std::thread scheduler([&] {
        while (!done) w.Schedule(0ns, [&] { ++ran; });
    });
    std::thread stopper([&] {
        for (int i = 0; i < 300; ++i) w.Stop();
    });
    for (int i = 0; i < 300; ++i) w.Stop();
    // The stopper is joined first, so the scheduler keeps scheduling until both stop loops are
    // over; then it is told to end.
    stopper.join();
    done = true;
    scheduler.join();
    std::atomic<bool> last{false};
    w.Schedule(0ns, [&] { last = true; });
    EXPECT_TRUE(w.WaitIdle(2s));
    EXPECT_TRUE(last);
}

}  // namespace
