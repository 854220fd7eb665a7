#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/Timer.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/RandomSource.h"
#include "template/luckyspin/LuckySpinMgr.h"
#include "template/luckyspin/LuckySpinPopup.h"
#include "template/popups/ReceiveRewardPopup.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/InventoryMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::DateTime;
using Kind = Engine::NullAudioMixer::Kind;
using Name = LuckySpinPopup::AnimationName;

constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;

// The local clock at that time of 2026-03-11 (day 0) or a day off it; UTC offset +2 h, so the
// first two local hours of a day fall on the previous UTC date.
void At(int hour, int minute, int second = 0, int day = 0) {
    Engine::Clock::SetFixed(
        DateTime::FromParts(2026, 3, 11 + day, hour, minute, second).AddTicks(-2 * 3600 * kSecond), 120);
}

std::int64_t Local(int hour, int minute, int day = 0) {
    return DateTime::FromParts(2026, 3, 11 + day, hour, minute).Ticks();
}

// How far apart two angles lie on the circle.
float Apart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

// The wheel shown through the popup stack over a pale scene, with the template's sounds recorded.
class LuckySpinTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Sprite::SetDecodeOnLoad(true);
        At(21, 30);
        TemplatePopups::Register();
        Engine::SceneManager::RegisterScene(7, "WheelScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->backgroundColor = Engine::Color(0.93f, 0.90f, 0.84f, 1);
        Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
        Frames(1);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    static LuckySpinMgr* Mgr() { return LuckySpinMgr::Instance(); }
    static float Now() { return Engine::Time::UnscaledTime(); }
    // Frames until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        const float until = Now() + limit;
        while (!done()) {
            if (Now() > until) return false;
            Frames(1);
        }
        return true;
    }
    LuckySpinPopup* Open() {
        Ui().ShowPopup(GameConst::Popup::LUCKY_SPIN);
        EXPECT_TRUE(RunUntil(
            [] {
                auto* p = Ui().GetScreen<LuckySpinPopup>();
                return Ui().queue.empty() && p && p->gameObject()->activeSelf();
            },
            0.5f));
        Seconds(1.1f);
        return Ui().GetScreen<LuckySpinPopup>();
    }
    ReceiveRewardPopup* ShownReward() {
        auto* reward = Ui().GetScreen<ReceiveRewardPopup>();
        return reward && reward->gameObject()->activeSelf() && Ui().TopPopup() == reward ? reward : nullptr;
    }
    bool Tap(Engine::Component* c) {
        Engine::Vector2 at;
        if (!c || !Testing::Reachable(c->transform(), at)) return false;
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
        return true;
    }
    void Shot(const std::string& name) { Testing::SaveShots(name); }
    static int Ticks() {
        return Engine::Audio::Recorder()->Count(Kind::PlayOneShot,
                                                AudioManager::Clip(AudioClipName::SpinTick)->name());
    }
    static bool ButtonsHidden(LuckySpinPopup* p) {
        return !p->spinButton->gameObject()->activeSelf() && !p->adButton->gameObject()->activeSelf() &&
               !p->closeButton->gameObject()->activeSelf();
    }
    static Engine::Image* Picture(Vantix::Tools::UI::SimpleButton* b) {
        return dynamic_cast<Engine::Image*>(b->targetGraphic.Get());
    }
    static bool Plays(const Engine::Ref<Engine::Animator>& a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

// Each gift in turn, every spin starting where the last one stopped: the speed-up leaves from the
// resting angle, the slow-down turns 405 to 1080 degrees in 1.125 to 3 s and rests on the gift's
// angle, its animations start a second before the stop, the buttons stay away while the wheel
// turns, and every sector border passed ticks once.
TEST_F(LuckySpinTest, Motion_EveryGiftRestsOnItsAngleFromTheLastRest) {
    LuckySpinPopup* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    for (int gift = 1; gift <= 8; ++gift) {
        SCOPED_TRACE("gift " + std::to_string(gift));
        Engine::Audio::Recorder()->Clear();
        const float start = wheel->CurrentAngle();
        wheel->Roll(gift);
        float last = start, travel = 0, slowAt = -1, x0 = 0, animAt = -1;
        int maxTicksInAFrame = 0;
        bool hidden = true, first = true;
        while (wheel->rollState != RollState::STOP) {
            ASSERT_LT(travel, 3000) << "the wheel never stopped";
            const int ticks = Ticks();
            const bool wasSlowing = wheel->rollState == RollState::SLOW_DOWN;
            Frames(1);
            const float a = wheel->CurrentAngle();
            // The wheel only turns the negative way, at most 720 degrees a second.
            float moved = std::fmod(last - a + 360.0f, 360.0f);
            if (moved > 180) moved -= 360;
            EXPECT_GE(moved, -1e-3f);
            EXPECT_LT(moved, 720.0f / 90 + 0.5f);
            if (first) {
                EXPECT_LT(Apart(a, start), 1.0f) << "the speed-up left from " << start;
            }
            first = false;
            travel += moved;
            last = a;
            maxTicksInAFrame = std::max(maxTicksInAFrame, Ticks() - ticks);
            hidden = hidden && ButtonsHidden(wheel);
            if (!wasSlowing && wheel->rollState == RollState::SLOW_DOWN) {
                slowAt = Now();
                x0 = wheel->x0;
            }
            if (animAt < 0 && slowAt >= 0 && Plays(wheel->lightObj, Name::WHEEL_LIGHT_SLOWDOWN) &&
                Plays(wheel->pivotObj, Name::WHEEL_PIVOT_SLOWDOWN))
                animAt = Now();
        }
        const float stopped = Now();
        const float d = LuckySpinPopup::GetAngleForGift(gift) - 720 - x0;
        EXPECT_GE(-d, 405);
        EXPECT_LT(-d, 1080);
        ASSERT_GE(slowAt, 0);
        EXPECT_GE(stopped - slowAt, 1.125f - 1.0f / 90);
        EXPECT_LE(stopped - slowAt, 3.0f + 1.0f / 90);
        EXPECT_NEAR(stopped - slowAt, 2 * d / -720, 1.5f / 90);
        EXPECT_NEAR(stopped - animAt, 1.0f, 1.5f / 90);
        EXPECT_LT(Apart(wheel->CurrentAngle(), LuckySpinPopup::GetAngleForGift(gift)), 0.1f);
        EXPECT_TRUE(hidden);
        EXPECT_EQ(maxTicksInAFrame, 1);
        // The border it comes to rest on may be reached or not by a hair.
        const int borders = static_cast<int>(std::lround(travel / 45));
        EXPECT_GE(Ticks(), borders - 1);
        EXPECT_LE(Ticks(), borders);
        EXPECT_TRUE(Plays(wheel->lightObj, Name::WHEEL_LIGHT_IDLE));
        EXPECT_FALSE(wheel->pivotObj->enabled());
        EXPECT_TRUE(wheel->fireworkParticle->activeSelf());

        ASSERT_TRUE(RunUntil([&] { return ShownReward() != nullptr; }, 2.0f));
        EXPECT_NEAR(Now() - stopped, LuckySpinPopup::FIREWORK_TIME, 2.0f / 90);
        EXPECT_FALSE(wheel->fireworkParticle->activeSelf());
        EXPECT_TRUE(wheel->spinButton->gameObject()->activeSelf());
        EXPECT_TRUE(wheel->closeButton->gameObject()->activeSelf());
        ShownReward()->OnTap();
        ASSERT_TRUE(RunUntil([&] { return Ui().TopPopup() == wheel; }, 2.0f));
    }
}

TEST_F(LuckySpinTest, Ticks_FirstBorderBelowTheOneItRestsOnAndOneAFrame) {
    struct Case {
        float rest, border;
    };
    // A wheel read back a hair under a border stands on it.
    for (Case c : {Case{100, 45}, {20, 315}, {0, 315}, {45, 0}, {44.996f, 0}, {359.996f, 315}, {180, 135}})
        EXPECT_EQ(LuckySpinPopup::GetNextPartAngle(c.rest), c.border) << c.rest;

    // From 20 degrees the borders 315 and 270 are both behind the wheel: they tick on two frames.
    LuckySpinPopup* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    Engine::Audio::Recorder()->Clear();
    wheel->SetAngle(20);
    wheel->nextPartAngle = LuckySpinPopup::GetNextPartAngle(20);
    wheel->rollState = RollState::ROLLING;
    wheel->rollSpeed = LuckySpinPopup::DEFAULT_ROLL_SPEED;
    wheel->rollTime = 0;
    wheel->Step(1.0f / 90);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(wheel->nextPartAngle, 270);
    wheel->Step(1.0f / 90);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(wheel->nextPartAngle, 225);
    wheel->rollState = RollState::STOP;
}

// The spin state as each refresh shows it at 21:30 local time: a free spin taken at 01:00 today
// (the previous UTC date) is today's; one taken yesterday gives a new one and the ad spins back.
TEST_F(LuckySpinTest, DailyState_ByTheLocalDate) {
    LuckySpinPopup* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    const float spinX = wheel->sBOriginPos.x;
    ASSERT_LT(spinX, 0);
    struct Case {
        const char* what;
        std::int64_t lastFree;
        int numAdSpin;
        bool freeSpin;
        const char* spinText;
        const char* count;
        bool adShown;
        float spinAtX;
        int numAdSpinAfter;
    };
    const Case cases[] = {
        {"a new player", 0, 0, true, "Spin", "3 / 3", true, spinX, 0},
        {"used at 01:00 today", Local(1, 0), 1, false, "2:30:00", "2 / 3", true, spinX, 1},
        {"used today, three ad spins", Local(1, 0), 3, false, "2:30:00", "0 / 3", false, 0, 3},
        {"used yesterday, two ad spins", Local(23, 0, -1), 2, true, "Spin", "3 / 3", true, spinX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mgr()->data = {c.lastFree, c.numAdSpin};
        wheel->LoadData();
        EXPECT_EQ(Mgr()->IsNotify(), c.freeSpin);
        EXPECT_EQ(wheel->spinButton->interactable, c.freeSpin);
        EXPECT_EQ(Picture(wheel->spinButton.Get())->sprite,
                  c.freeSpin ? wheel->greenSprite : wheel->graySprite);
        EXPECT_EQ(wheel->spinText->text(), c.spinText);
        EXPECT_EQ(wheel->adSpinCountText->text(), c.count);
        EXPECT_EQ(wheel->adButton->gameObject()->activeSelf(), c.adShown);
        EXPECT_EQ(Engine::UI::Rect(wheel->spinButton->gameObject())->anchoredPosition().x, c.spinAtX);
        EXPECT_EQ(Mgr()->data.numAdSpin, c.numAdSpinAfter);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(GameConst::LUCKY_SPIN_DATA), c.numAdSpin != c.numAdSpinAfter);
        Engine::PlayerPrefs::DeleteKey(GameConst::LUCKY_SPIN_DATA);
    }

    // An ad spin taken before today's free spin is given back by the refresh after it.
    Mgr()->data = {Local(23, 0, -1), 0};
    Mgr()->SpinByAd();
    EXPECT_EQ(Mgr()->data.numAdSpin, 1);
    EXPECT_EQ(wheel->adSpinCountText->text(), "");
    ASSERT_TRUE(RunUntil([&] { return ShownReward() != nullptr; }, 8.0f));
    EXPECT_EQ(Mgr()->data.numAdSpin, 0);
    EXPECT_EQ(wheel->adSpinCountText->text(), "3 / 3");
}

// Each refresh gives the midnight countdown the time left, and midnight brings an open wheel's
// free spin and ad spins back without another refresh.
TEST_F(LuckySpinTest, MidnightReset_CountsTheTimeLeftAndRefreshesTheOpenWheel) {
    LuckySpinPopup* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    Mgr()->data = {Local(9, 0), 1};
    wheel->LoadData();
    EXPECT_NEAR(wheel->resetTimer->SecondsLeft(), 9000, 0.01f);
    At(22, 30);
    wheel->LoadData();
    EXPECT_NEAR(wheel->resetTimer->SecondsLeft(), 5400, 0.01f);
    EXPECT_EQ(wheel->spinText->text(), "1:30:00");

    At(23, 59, 58);
    Mgr()->data = {Local(9, 0), 3};
    wheel->LoadData();
    EXPECT_FALSE(wheel->adButton->gameObject()->activeSelf());
    EXPECT_EQ(wheel->spinText->text(), "00:02");
    At(0, 0, 1, 1);
    Seconds(2.1f);
    EXPECT_EQ(Mgr()->data.numAdSpin, 0);
    EXPECT_TRUE(wheel->spinButton->interactable);
    EXPECT_EQ(Picture(wheel->spinButton.Get())->sprite, wheel->greenSprite);
    EXPECT_EQ(wheel->spinText->text(), "Spin");
    EXPECT_TRUE(wheel->adButton->gameObject()->activeSelf());
    EXPECT_EQ(wheel->adSpinCountText->text(), "3 / 3");
    EXPECT_FALSE(wheel->resetTimer->Running());
}

// The record under its key with its field names; a stored ad-spin count off the 0..3 range is
// one line and the nearest end, and unreadable text a new record.
TEST_F(LuckySpinTest, StoredRecord_ReadBackAndOddCountsBroughtInRange) {
    Mgr()->data = {Local(9, 0), 2};
    Mgr()->SaveData();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameConst::LUCKY_SPIN_DATA),
              "{\"lastTimeFreeSpin\":" + std::to_string(Local(9, 0)) + ",\"numAdSpin\":2}");
    struct Case {
        const char* text;
        std::int64_t lastFree;
        int numAdSpin;
        int lines;
    };
    for (Case c : {Case{R"({"lastTimeFreeSpin":5,"numAdSpin":1})", 5, 1, 0},
                   {R"({"lastTimeFreeSpin":5,"numAdSpin":7})", 5, 3, 1},
                   {R"({"lastTimeFreeSpin":5,"numAdSpin":-2})", 5, 0, 1},
                   {"not json", 0, 0, 1}}) {
        SCOPED_TRACE(c.text);
        Engine::LogCapture log;
        Engine::PlayerPrefs::SetString(GameConst::LUCKY_SPIN_DATA, c.text);
        Mgr()->LoadData();
        EXPECT_EQ(Mgr()->data.lastTimeFreeSpin, c.lastFree);
        EXPECT_EQ(Mgr()->data.numAdSpin, c.numAdSpin);
        EXPECT_EQ(log.Count("LUCKY_SPIN_DATA") + log.Count("numAdSpin"), c.lines);
    }
}

// A player's free spin through the pointer: the gift is drawn and stored with the spin before
// the wheel moves, so a kill mid-spin keeps it; the stop shows it in the reward popup without
// crediting it again, and the spin button then counts down to midnight.
TEST_F(LuckySpinTest, FreeSpin_ThroughThePointerStoresTheGiftWithTheSpinAndShowsIt) {
    Vantix::RandomSource::SetSeed(7);
    LuckySpinPopup* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->spinText->text(), "Spin");
    EXPECT_EQ(wheel->adSpinCountText->text(), "3 / 3");
    Shot("luckyspin");

    UserData& player = UserDataMgr::Instance()->GetUserData();
    const int gold = player.Gold;
    ASSERT_TRUE(Tap(wheel->spinButton.Get()));
    const int gift = Mgr()->giftId;
    ASSERT_GE(gift, 1);
    ASSERT_LE(gift, 8);
    EXPECT_NE(wheel->rollState, RollState::STOP);
    EXPECT_TRUE(ButtonsHidden(wheel));

    // What the store holds at once: the spin, and the gift's items.
    const std::vector<ItemData> items = LuckySpinMgr::GiftItems(gift);
    ASSERT_FALSE(items.empty());
    auto stored = JsonRecord::Load<LuckySpinData>(GameConst::LUCKY_SPIN_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastTimeFreeSpin, Engine::Clock::Now().Ticks());
    int wantGold = gold;
    std::vector<ItemData> wantItems;
    for (const ItemData& item : items) {
        if (item.Id == GameConst::ITEM_GOLD_1)
            wantGold += item.Num;
        else
            wantItems.push_back(item);
    }
    auto check = [&] {
        EXPECT_EQ(player.Gold, wantGold);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(GameConst::USER_DATA), JsonRecord::ToText(player));
        for (const ItemData& item : wantItems)
            EXPECT_EQ(InventoryMgr::Instance()->GetItemData(item.Id).Num, item.Num) << item.Id;
        if (!wantItems.empty()) {
            EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameConst::INVENTORY_DATA));
        }
    };
    check();

    ASSERT_TRUE(RunUntil([&] { return wheel->fireworkParticle->activeSelf(); }, 6.0f));
    Seconds(0.3f);
    Shot("luckyspin-firework");
    ASSERT_TRUE(RunUntil([&] { return ShownReward() != nullptr; }, 2.0f));
    EXPECT_EQ(Engine::Audio::Recorder()->Count(Kind::PlayOneShot,
                                               AudioManager::Clip(AudioClipName::ClaimBonus)->name()),
              1);
    EXPECT_EQ(ShownReward()->dataList, items);
    Seconds(1.0f);
    Shot("luckyspin-reward");
    check();

    ASSERT_TRUE(Tap(ShownReward()->closeButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return Ui().TopPopup() == wheel; }, 2.0f));
    check();
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_EQ(wheel->spinText->text(), "2:30:00");
    At(21, 30, 1);
    Seconds(0.6f);
    EXPECT_EQ(wheel->spinText->text(), "2:29:59");
    Shot("luckyspin-used");
}

}  // namespace
