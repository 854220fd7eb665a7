/*
 * Runs the review flow through four scripted outcomes and checks the log, the service journal and
 * the player record after each. A pass scripts the service before starting the flow, waits for a
 * sign that it ended, then counts what it left behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/review/LocalReviewManager.h"
#include "services/store/InAppReviewObject.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Review::ReviewErrorCode;

class InAppReviewObjectTest : public Testing::SdkFixture {
protected:
    static Sdk::Review::LocalReviewManager& Service() { return Sdk::Registry::LocalReviewManager(); }
    static bool Reviewed() { return UserDataMgr::Instance()->GetUserData().IsReivewComplete; }
};

struct ReviewCase {
    const char* name;
    std::optional<ReviewErrorCode> request, launch;  // none: that step succeeds
    bool launchAlone;                                // StartReview with nothing requested
    const char* errorLine;                           // empty: none
    bool reviewed;
};

// The flag in the player record is set only after a launch that ran without error.
TEST_F(InAppReviewObjectTest, Review_OnlyAnErrorFreeLaunchMarksThePlayerRecord) {
    const std::vector<ReviewCase> cases{
        {"request error", ReviewErrorCode::ErrorRequestingFlow, std::nullopt, false,
         "GetPlayReviewInfo ErrorRequestingFlow", false},
        {"launch error", std::nullopt, ReviewErrorCode::ErrorLaunchingFlow, false,
         "GetPlayReviewInfo ErrorLaunchingFlow", false},
        {"launch with nothing held", std::nullopt, std::nullopt, true, "GetPlayReviewInfo InvalidRequest",
         false},
        {"success", std::nullopt, std::nullopt, false, "", true},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        if (c.request) Service().ScriptRequest(*c.request);
        if (c.launch) Service().ScriptLaunch(*c.launch);
        InAppReviewObject* review = InAppReviewObject::Instance();
        Frames(1);
        if (c.launchAlone)
            review->StartReview();
        else
            review->StartCoroutine(InAppReviewObject::GetPlayReviewInfo(review));
        Settle();
        // Success logs no line to wait for, so that case waits for the flag; the others wait for
        // their error line.
        ASSERT_TRUE(PumpUntil([&] { return c.reviewed ? Reviewed() : log.Contains("GetPlayReviewInfo"); }));
        Settle();
        EXPECT_EQ(Reviewed(), c.reviewed);
        // An empty string's first character is the terminator, so "" skips this check; a null
        // errorLine must not be used.
        if (*c.errorLine) {
            EXPECT_EQ(log.Count(c.errorLine), 1);
        }
        // The error lines contain this prefix too, so a total of 1 rules out a second, different
        // message.
        EXPECT_EQ(log.Count("GetPlayReviewInfo"), *c.errorLine ? 1 : 0);
        EXPECT_FALSE(review->_playReviewInfo.has_value());
        // A failed request ends the flow before the launch. The launch with nothing held still
        // counts as 1, although it is refused.
        EXPECT_EQ(Service().journal().Count("LaunchReviewFlow"), c.request ? 0 : 1);

        // SetUp runs once per test, not per case, so the world, thread binding and time scale are
        // renewed here.
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        Sdk::Timing::SetScale(0.05);
    }
}

}  // namespace
