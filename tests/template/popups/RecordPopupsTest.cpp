/*
 * Shows the template's popups through the real UIManager stack and checks their timing, stored
 * state and taps as the engine clock is stepped frame by frame. Each test starts from the
 * fixture's fresh scene and camera, asks the UIManager for a popup, then advances time with
 * Frames, Seconds or RunUntil and reads the popup's own fields. Most timings are measured on
 * unscaled time from a moment the test notes itself, so every frame run between that note and the
 * check counts. The tests share the UIManager, the settings and user records and the time scale,
 * all of them reached through static calls.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/StringUtility.h"
#include "template/popups/PopupNotificationText.h"
#include "template/popups/PopupSetting.h"
#include "template/popups/ReceiveRewardPopup.h"
#include "template/popups/RewardItem.h"
#include "template/popups/Toggle.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/SettingDataMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector2;

// The template popups shown through the stack over a pale scene, tapped through the input queue.
class RecordPopupsTest : public Testing::WorldFixture {
protected:
    // The base fixture goes first, then the popups are registered, since the tests ask for them by
    // name. The camera is made only after the empty scene has been loaded and given a frame.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        TemplatePopups::Register();
        Engine::SceneManager::RegisterScene(7, "PopupScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->backgroundColor = Engine::Color(0.93f, 0.90f, 0.84f, 1);
        Frames(1);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    float Now() const { return Engine::Time::UnscaledTime(); }
    // Frames until `done` holds; the time it took, or -1 after `limit` seconds.
    float RunUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before any frame runs, so one that already holds gives 0 with no
        // time passed. The limit is compared before each further frame, so a wait may overrun it
        // by about one frame. Callers tell a timeout from success with a check for 0 or more.
        const float start = Now();
        while (!done()) {
            if (Now() - start > limit) return -1;
            Frames(1);
        }
        return Now() - start;
    }
    // A tap at the centre of `t`, which must be what the finger meets there.
    bool Tap(Engine::Transform* t) {
        Vector2 at;
        // Reachable also fills in the screen point, so nothing is queued when something else
        // covers the target. Down and up get a frame each, which means a successful tap moves the
        // clock on by two frames.
        if (!Testing::Reachable(t, at)) return false;
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
        return true;
    }
    void Shot(const std::string& name) { Testing::SaveShots("template-" + name); }

    // Leaves out the callback entry when none is given, then waits up to 0.2 s for the queue to
    // drain and the popup to be active. The outcome of that wait is not reported, so callers check
    // the returned pointer. Later calls give back the same popup object, which the tests assert.
    ReceiveRewardPopup* ShowReward(std::vector<ItemData> items, std::function<void()> callback = nullptr) {
        PopupInfo info;
        info.Add(GameConst::POPUP_INFO, std::move(items));
        if (callback) info.Add(GameConst::CALLBACK, std::move(callback));
        Ui().ShowPopup(GameConst::Popup::REWARD, std::move(info));
        RunUntil(
            [] {
                auto* p = Ui().GetScreen<ReceiveRewardPopup>();
                return Ui().queue.empty() && p && p->gameObject()->activeSelf();
            },
            0.2f);
        return Ui().GetScreen<ReceiveRewardPopup>();
    }
    // Only active rows count: the popup keeps surplus rows hidden in itemList, so this can be
    // shorter than that list. The order of the list is kept, so index i matches the i-th item
    // shown.
    static std::vector<RewardItem*> Rows(ReceiveRewardPopup* popup) {
        std::vector<RewardItem*> rows;
        for (const auto& r : popup->itemList)
            if (r && r->gameObject()->activeSelf()) rows.push_back(r.Get());
        return rows;
    }
    static float ScaleOf(Engine::Component* c) { return c->transform()->localScale().x; }
    // The reward popup switches its canvas off before its object becomes inactive, so tests wait
    // for the two separately.
    static bool CanvasOn(BasePopup* p) { return p->GetComponent<Engine::Canvas>()->enabled(); }
};

// Three items fix the expected numbers below: rows start at 0.5, 0.6 and 0.7 s, and closing takes
// 3 × 0.125 = 0.375 s.
const std::vector<ItemData> kThree{ItemData(1, 1500), ItemData(2, 2), ItemData(3, 1)};

TEST_F(RecordPopupsTest, RewardPopup_RowsScaleInOneTenthApartAfterTheCard) {
    ReceiveRewardPopup* popup = ShowReward(kThree);
    ASSERT_NE(popup, nullptr);
    const float shown = Now();
    std::vector<RewardItem*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->numText->text(), "x" + StringUtility::StandardNumber(1500));
    EXPECT_EQ(rows[1]->numText->text(), "x2");
    EXPECT_TRUE(rows[2]->icon->sprite);

    // When each row starts growing, from the moment the popup was shown.
    std::vector<float> started(3, -1);
    // A start of -1 means not seen yet, so only the first frame with a scale above zero is
    // recorded. A row that never grows keeps -1 and fails the comparison below.
    float tapStarted = -1;
    while (Now() - shown < 1.2f) {
        for (size_t i = 0; i < 3; ++i)
            if (started[i] < 0 && ScaleOf(rows[i]) > 0) started[i] = Now() - shown;
        if (tapStarted < 0 && ScaleOf(popup->tapText.Get()) > 0) tapStarted = Now() - shown;
        Frames(1);
    }
    // Row i is due at 0.5 + 0.1 × i seconds. The tolerance of 0.03 s leaves room for a start being
    // noticed only on a frame boundary.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(started[i], 0.5f + 0.1f * i, 0.03f) << i;
    // The tap text takes the next slot after the last of three rows: 0.5 + 0.1 × 3 = 0.8 s.
    EXPECT_NEAR(tapStarted, 0.8f, 0.03f);
    EXPECT_NEAR(ScaleOf(popup->bg.Get()), 1, 1e-4);
    Shot("reward");
}

TEST_F(RecordPopupsTest, RewardPopup_FirstTapClosesOnlyItselfAfterAnEighthPerItem) {
    // The settings popup is put underneath first, so that one close too many would show as a
    // changed top of the stack.
    Ui().ShowPopup(GameConst::Popup::POPUP_SETTING);
    Frames(3);
    ReceiveRewardPopup* popup = ShowReward(kThree);
    ASSERT_NE(popup, nullptr);
    // One second outlasts the entrance, whose last part starts at 0.8 s, before the close button
    // is tapped.
    Seconds(1.0f);
    ASSERT_TRUE(Tap(popup->closeButton->transform()));
    const float tapped = Now();
    // The second tap would once have closed the settings popup beneath.
    ASSERT_TRUE(Tap(popup->closeButton->transform()));
    float hidden = RunUntil([&] { return !CanvasOn(popup); }, 1.0f);
    // Measured from the first tap and not from the value RunUntil returned, because the second tap
    // has already used two frames of the 0.375 s.
    EXPECT_NEAR(Now() - tapped, 0.375f, 0.03f);
    ASSERT_GE(hidden, 0);
    RunUntil([&] { return !popup->gameObject()->activeSelf(); }, 0.2f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Gives a wrongly queued second close time to take effect before the stack is checked.
    Seconds(0.5f);
    EXPECT_EQ(Ui().TopPopup(), Ui().GetScreen<Pindle::PopupSetting>());
    EXPECT_TRUE(Ui().GetScreen<Pindle::PopupSetting>()->gameObject()->activeSelf());

    // Nor does a second tap run the callback twice.
    int called = 0;
    ASSERT_EQ(ShowReward(kThree, [&] { ++called; }), popup);
    Seconds(1.0f);
    ASSERT_TRUE(Tap(popup->closeButton->transform()));
    // Calls the closing step directly while the tap's own closing is under way, so the guard
    // against repeats is tested without relying on the button being reachable.
    popup->ShowEffectReceiveGift();
    // Long enough for the whole path: 0.375 s of closing plus the 2 s callback delay is 2.375 s,
    // so a second call would have landed too.
    Seconds(3.0f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Ui().TopPopup(), Ui().GetScreen<Pindle::PopupSetting>());
}

TEST_F(RecordPopupsTest, RewardPopup_CallbackTwoSecondsAfterTheCanvasGoesAndRowsReused) {
    int called = 0;
    ReceiveRewardPopup* popup = ShowReward(kThree, [&] { ++called; });
    Seconds(1.0f);
    popup->ShowEffectReceiveGift();
    ASSERT_GE(RunUntil([&] { return !CanvasOn(popup); }, 1.0f), 0);
    // Noted on the first frame that sees the canvas off, since the two seconds run from there and
    // not from the start of closing.
    const float gone = Now();
    EXPECT_GE(RunUntil([&] { return called > 0; }, 3.0f), 0);
    EXPECT_NEAR(Now() - gone, 2.0f, 0.03f);
    EXPECT_EQ(called, 1);
    RunUntil([&] { return !popup->gameObject()->activeSelf(); }, 0.2f);

    // Shown again: its rows are made up to five, then the surplus hidden.
    const std::vector<ItemData> five{ItemData(3, 1), ItemData(4, 2), ItemData(5, 3), ItemData(2, 4),
                                     ItemData(1, 5)};
    ASSERT_EQ(ShowReward(five), popup);
    EXPECT_TRUE(CanvasOn(popup));
    EXPECT_EQ(Rows(popup).size(), 5u);
    EXPECT_EQ(popup->itemList.size(), 5u);
    EXPECT_EQ(Rows(popup)[4]->numText->text(), "x5");
    Seconds(1.2f);
    Shot("reward-five");
    // This showing passed no callback, so closing must also work without one.
    popup->OnTap();
    RunUntil([&] { return !popup->gameObject()->activeSelf(); }, 1.0f);
    // Going from five items down to one hides four rows but keeps all five in the list for the
    // next showing.
    ASSERT_EQ(ShowReward({ItemData(4, 9)}), popup);
    EXPECT_EQ(Rows(popup).size(), 1u);
    EXPECT_EQ(popup->itemList.size(), 5u);
}

TEST_F(RecordPopupsTest, SettingPopup_TogglesStartFromTheRecordAndStoreEachTap) {
    // True means off here: the music toggle is expected to show isOff below. The record is changed
    // before the popup is shown, because the toggles take their state from it then.
    Pindle::SettingDataMgr::Instance()->ChangeMusicValue(true);
    Ui().ShowPopup(GameConst::Popup::POPUP_SETTING);
    Seconds(0.5f);
    auto* popup = Ui().GetScreen<Pindle::PopupSetting>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnSound->isOff);
    EXPECT_TRUE(popup->btnMusic->isOff);
    EXPECT_TRUE(popup->btnMusic->gOff->activeSelf());
    EXPECT_FALSE(popup->btnMusic->gOn->activeSelf());
    Shot("settings");

    // An odd number of taps ends on the opposite of the starting state: off, on, off. A tap that
    // was lost or counted twice would change the result.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(popup->btnSound->btnClick->transform())) << i;
    const auto& data = Pindle::SettingDataMgr::Instance()->GetSettingData();
    EXPECT_TRUE(data.IsSoundOff);
    EXPECT_TRUE(popup->btnSound->isOff);
    EXPECT_TRUE(popup->btnSound->gOff->activeSelf());
    // Both sides are parsed, so key order and spacing in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(Engine::PlayerPrefs::GetString("SETTING_DATA")),
              nlohmann::json::parse(R"({"IsSoundOff":true,"IsMusicOff":true,"IsVibrateOff":false})"));
    Shot("settings-sound-off");

    ASSERT_TRUE(Tap(popup->btnClose->transform()));
    RunUntil([&] { return !popup->gameObject()->activeSelf(); }, 1.0f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Ui().TopPopup(), nullptr);
}

TEST_F(RecordPopupsTest, NotificationText_PlaysItsWholeSequenceEachTimeAndThenLetsTapsThrough) {
    Ui().ShowPopup(GameConst::Popup::POPUP_NOTIFICATION_TEXT);
    Frames(3);
    auto* toast = Ui().GetScreen<Pindle::PopupNotificationText>();
    ASSERT_NE(toast, nullptr);
    Engine::RectTransform* box = toast->target.Get();
    // The resting position and height are read before the first run, as the animation moves the
    // box by fractions of its height and must bring it back here.
    const Engine::Vector2 root = box->anchoredPosition();
    const float h = box->rect().height;

    for (int run = 0; run < 2; ++run) {
        // The second run goes on unscaled time with the game paused.
        if (run == 1) Engine::Time::SetTimeScale(0);
        toast->Show(run == 0 ? "Saved!" : "Saved again");
        Frames(1);
        // One frame has already run since Show, so the start is set back by one step to make the
        // times below count from the call itself.
        const float start = Now() - kDelta;
        // Runs only what is left until t seconds after the start, so the checkpoints are absolute.
        // Going from 0.3 to 0.45 runs about 0.15 s, and a moment already past runs nothing.
        auto at = [&](float t) {
            Engine::FrameLoop::RunSeconds(std::max(0.0f, t - (Now() - start)), kDelta);
        };
        EXPECT_LT(toast->canvasGroup->alpha, 0.1f) << run;
        EXPECT_NEAR(box->anchoredPosition().y, 0.7f * h, 2) << run;
        at(0.3f);
        EXPECT_NEAR(ScaleOf(box), 1, 1e-3) << run;
        if (run == 0) Shot("notification");
        at(0.45f);
        EXPECT_NEAR(toast->canvasGroup->alpha, 1, 1e-3) << run;
        EXPECT_NEAR(box->anchoredPosition().y, 0.75f * h, 0.5f) << run;
        EXPECT_TRUE(toast->canvasGroup->blocksRaycasts) << run;
        at(1.3f);
        // Partway through the fade-out only a broad middle range is asked for, not an exact alpha.
        EXPECT_GT(toast->canvasGroup->alpha, 0.2f) << run;
        EXPECT_LT(toast->canvasGroup->alpha, 0.8f) << run;
        at(1.85f);
        EXPECT_NEAR(toast->canvasGroup->alpha, 0, 1e-3) << run;
        EXPECT_NEAR(box->anchoredPosition().y, root.y, 1e-3) << run;
        EXPECT_EQ(toast->_txtMain->text(), run == 0 ? "Saved!" : "Saved again");
        // Faded but still on the stack: a tap where the box was reaches what lies beneath.
        EXPECT_FALSE(toast->canvasGroup->blocksRaycasts) << run;
        EXPECT_EQ(Ui().TopPopup(), toast) << run;
        Vector2 where;
        EXPECT_FALSE(Testing::Reachable(box, where)) << run;
    }
    // The time scale is global, so the pause from the second run is lifted here.
    Engine::Time::SetTimeScale(1);
}

TEST_F(RecordPopupsTest, RewardPopup_WithoutItsListSaysSoAndTheGameGoesOn) {
    // The capture has to exist before the popup is shown, or the message would be logged unseen.
    Engine::LogCapture log;
    Ui().ShowPopup(GameConst::Popup::REWARD);
    Seconds(0.5f);
    EXPECT_TRUE(log.Contains("does not contain an entry for key: POPUP_INFO"));
    // A screen left busy by the failed showing would hold up the stack, so a second popup is shown
    // afterwards to prove it still moves.
    EXPECT_FALSE(Ui().isScreenBusy);
    Ui().ShowPopup(GameConst::Popup::POPUP_SETTING);
    Seconds(0.5f);
    EXPECT_EQ(Ui().TopPopup(), Ui().GetScreen<Pindle::PopupSetting>());
}

// The records sit below the analytics facade; the template's start-up links the two.
TEST_F(RecordPopupsTest, StartUp_LinksLevelUpsToTheAnalyticsFacade) {
    Engine::LogCapture log;
    UserDataMgr::Instance()->NextLevel();
    EXPECT_EQ(log.Count("OnLevelUp"), 1);
}

}  // namespace
