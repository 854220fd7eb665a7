#include <atomic>
#include <optional>

#include "engine/time/MainThread.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/review/LocalReviewManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Review;

class ReviewManagerTest : public Testing::SdkFixture {
protected:
    LocalReviewManager& Review() { return Sdk::Registry::LocalReviewManager(); }

    template <typename T>
    std::optional<T> Await(const Sdk::Future<T>& future) {
        PumpUntil([&] { return future.IsCompleted(); });
        return future.Result();
    }
};

// A request answers later, on the service's thread, with information that launches once: the
// sheet comes up and the launch answers when it goes.
TEST_F(ReviewManagerTest, RequestThenLaunch_AnswersFromTheServiceThreadAndInformationIsSingleUse) {
    // Long enough that the continuation below is attached before the answer, even on a loaded
    // machine; attached after it, a continuation runs at once on the caller's thread.
    Review().SetRequestDelayMs(4000);
    // The sheet stays up for a while, so a slow frame cannot miss it between two looks.
    Sdk::AdOverlay::SetDwellMs(4000);
    auto request = Review().RequestReviewFlow();
    EXPECT_FALSE(request.IsCompleted());
    // 1: the continuation ran on the main thread, 2: on another. The answer is visible a moment
    // before its continuations run, so the test waits for the continuation itself.
    std::atomic<int> ranOn{0};
    request.ContinueWith([&](const ReviewRequest&) { ranOn = Engine::MainThread::IsMainThread() ? 1 : 2; });
    auto answer = Await(request);
    ASSERT_TRUE(answer && answer->info);
    EXPECT_EQ(answer->error, ReviewErrorCode::NoError);
    ASSERT_TRUE(PumpUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(ranOn, 2) << "answered from the service's thread";

    auto launch = Review().LaunchReviewFlow(answer->info);
    ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
    EXPECT_EQ(Sdk::AdOverlay::Current()->kind, Sdk::AdKind::StoreReview);
    EXPECT_FALSE(launch.IsCompleted());
    EXPECT_EQ(Await(launch), ReviewErrorCode::NoError);
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value());

    EXPECT_EQ(Await(Review().LaunchReviewFlow(answer->info)), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(Await(Review().LaunchReviewFlow(std::nullopt)), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(Review().journal().Last("LaunchReviewFlow")->args[0], "none");
}

TEST_F(ReviewManagerTest, ScriptedFailures_AreUsedUpOneCallAtATime) {
    Review().ScriptRequest(ReviewErrorCode::ErrorRequestingFlow);
    auto failed = Await(Review().RequestReviewFlow());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->error, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_FALSE(failed->info);

    auto next = Await(Review().RequestReviewFlow());
    ASSERT_TRUE(next && next->info);
    Review().ScriptLaunch(ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(Await(Review().LaunchReviewFlow(next->info)), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value());
}

// In the window the player closes the sheet; nothing answers before that.
TEST_F(ReviewManagerTest, Window_TheLaunchWaitsForThePlayersClose) {
    Sdk::AdOverlay::SetAutoClose(false);
    auto info = Await(Review().RequestReviewFlow())->info;
    auto launch = Review().LaunchReviewFlow(info);
    ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
    Settle();
    EXPECT_FALSE(launch.IsCompleted());
    EXPECT_TRUE(Sdk::AdOverlay::Close());
    EXPECT_EQ(Await(launch), ReviewErrorCode::NoError);
}

}  // namespace
