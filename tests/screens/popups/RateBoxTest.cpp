#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/data/DataManager.h"
#include "screens/popups/RateBox.h"
#include "sdk/review/LocalReviewManager.h"
#include "tests/screens/popups/PopupFixture.h"

namespace {

using Ostrel::Box::RateBox;
using Ostrel::Manager::DataManager;
using Sdk::Review::ReviewErrorCode;

const std::string kStorePage = "https://store.example/apps/details?id=io.ostrel.onestroke";

class RateBoxTest : public Testing::PopupFixture {
protected:
    Sdk::Review::LocalReviewManager& Review() { return Sdk::Registry::LocalReviewManager(); }
    RateBox* Open() {
        RateBox* box = Vantix::Features::FeatureBox<RateBox>::Create();
        Frames(1);
        return box;
    }
    static int Lit(const RateBox& box) {
        int lit = 0;
        for (const auto& s : box.stars) lit += s->activeSelf() ? 1 : 0;
        return lit;
    }
    int Calls(const char* call) { return Review().journal().Count(call); }
    static std::vector<std::string> Opened() { return Engine::UrlOpener::Opened(); }
};

// One to four stars light that many and open the feedback panel in 0.2 s; submit comes alive
// only then, and a second choice relights the stars without replaying the panel.
TEST_F(RateBoxTest, FewerThanFiveStars_OpenTheFeedbackOnceWithSubmitEnabledWhenOpen) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        RateBox* box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->submitButton->interactable);
        box->ChooseStar(n);
        EXPECT_EQ(Lit(*box), n);
        EXPECT_TRUE(box->feedback->activeSelf());
        EXPECT_FALSE(box->txtTitle->activeSelf());
        EXPECT_TRUE(box->block->activeSelf());
        Seconds(0.15f);
        EXPECT_FALSE(box->submitButton->interactable);
        EXPECT_FALSE(box->submitBackground->activeSelf());
        Seconds(0.07f);
        EXPECT_TRUE(box->submitButton->interactable);
        EXPECT_TRUE(box->submitBackground->activeSelf());
        EXPECT_FALSE(box->block->activeSelf());
        EXPECT_NEAR(box->feedbackTrans->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(box->starsTrans->sizeDelta(), box->sizeEnd);

        box->ChooseStar(5 - n);
        EXPECT_EQ(Lit(*box), 5 - n);
        EXPECT_NEAR(box->feedbackTrans->localScale().x, 1.0f, 1e-4f);
        EXPECT_FALSE(box->block->activeSelf());
        EXPECT_FALSE(DataManager::Get_CanShowInter());
        // Closed by its layout's close button; the next opening starts over.
        box->Close();
        Frames(1);
    }
}

// The prompt closes at once on five stars and the review goes on after it: the forced request
// runs when the one started on opening has not answered, and the flow is launched with what it
// gave.
TEST_F(RateBoxTest, FiveStars_CloseAtOnceAndTheReviewOutlivesThePrompt) {
    Review().SetRequestDelayMs(400);
    RateBox* box = Open();
    box->ChooseStar(5);
    EXPECT_TRUE(DataManager::Get_CanShowInter());
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(RateBox::Shown(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Calls("LaunchReviewFlow") == 1; }));
    Settle();
    EXPECT_EQ(Calls("RequestReviewFlow"), 2);
    EXPECT_EQ(Review().journal().Last("LaunchReviewFlow")->args[0], "review-2");
    EXPECT_TRUE(Opened().empty());
}

// Each way the review can fail ends on the app's store page, once; a failed request on opening
// alone stays silent.
TEST_F(RateBoxTest, FailedReview_OpensTheStorePageOnce) {
    struct Case {
        const char* name;
        std::vector<ReviewErrorCode> requests;
        std::vector<ReviewErrorCode> launches;
        bool waitForFirstRequest;
        int launched;
        int pages;
    };
    const ReviewErrorCode failRequest = ReviewErrorCode::ErrorRequestingFlow;
    const ReviewErrorCode failLaunch = ReviewErrorCode::ErrorLaunchingFlow;
    const Case cases[] = {
        {"the forced request fails: nothing to launch", {failRequest, failRequest}, {}, true, 0, 1},
        {"the launch fails", {}, {failLaunch}, true, 1, 1},
        {"only the request on opening fails", {failRequest}, {}, true, 1, 0},
        {"all goes well", {}, {}, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        SetUp();
        for (auto r : c.requests) Review().ScriptRequest(r);
        for (auto l : c.launches) Review().ScriptLaunch(l);
        RateBox* box = Open();
        // Let the request made on opening answer first, or not.
        if (c.waitForFirstRequest) Settle();
        box->ChooseStar(5);
        Settle();
        PumpUntil([&] { return false; }, 30);
        EXPECT_EQ(Calls("LaunchReviewFlow"), c.launched);
        EXPECT_EQ(Opened(), std::vector<std::string>(static_cast<size_t>(c.pages), kStorePage));
    }
}

// Closing answers the prompt without closing the screen itself, so interstitials may play from
// then on; the feedback's submit answers it and closes it.
TEST_F(RateBoxTest, CloseAndSubmit_EachAnswerThePrompt) {
    RateBox* box = Open();
    box->CloseRate();
    EXPECT_TRUE(DataManager::Get_CanShowInter());
    EXPECT_TRUE(box->gameObject()->activeSelf());
    box->Close();
    Frames(1);

    Engine::PlayerPrefs::DeleteAll();
    box = Open();
    box->ChooseStar(2);
    Seconds(0.3f);
    box->submitButton->onClick.Invoke();
    EXPECT_TRUE(DataManager::Get_CanShowInter());
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

// The rate-prompt step of a next level opens the prompt from the fifth step on, never a second
// one over the one up, and again once that one is closed unanswered.
TEST_F(RateBoxTest, RatePromptStep_OpensNoSecondPromptOverAnOpenOne) {
    auto prompts = [] { return Engine::World::Get().FindObjectsOfType<RateBox>().size(); };
    for (int i = 0; i < 4; ++i) DataManager::CheckToShowInter();
    Frames(1);
    EXPECT_EQ(prompts(), 0u);
    DataManager::CheckToShowInter();
    Frames(1);
    ASSERT_EQ(prompts(), 1u);
    RateBox* first = RateBox::Shown();
    DataManager::CheckToShowInter();
    Frames(1);
    EXPECT_EQ(prompts(), 1u);
    EXPECT_EQ(RateBox::Shown(), first);
    first->Close();
    Frames(1);
    DataManager::CheckToShowInter();
    Frames(1);
    EXPECT_EQ(prompts(), 1u);
    EXPECT_NE(RateBox::Shown(), nullptr);
}

}  // namespace
