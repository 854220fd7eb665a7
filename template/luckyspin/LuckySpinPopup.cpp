/*
 * Turns the lucky wheel to a gift chosen beforehand and keeps the spin buttons in step with the
 * stored spin record. A button press goes to LuckySpinMgr, which calls Roll with the gift's id;
 * from then on Update drives Step through speed-up, full roll and slow-down until OnStopWheel.
 * After the fireworks the reward popup opens, the buttons return and LoadData repaints them.
 * Angles fall as the wheel turns, so speeds are negative and the braking acceleration is positive.
 * Delayed calls and coroutines hold a Ref and test it after a wait, since the popup may be gone by
 * then.
 */
#include "template/luckyspin/LuckySpinPopup.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/Timer.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/StringUtility.h"
#include "services/ads/AdManager.h"
#include "template/luckyspin/LuckySpinMgr.h"
#include "template/records/config/GameConst.h"

namespace {

using Engine::DateTime;
using Vantix::Tools::UI::SimpleButton;

// A wheel read back this close below a border stands on it: the rest angles are borders, and
// the rotation's read-back may land a hair under one.
constexpr float kOnBorder = 0.01f;

// Seconds from now to the next local midnight.
double SecondsToMidnight() {
    // Taken from the start of tomorrow's date: at 22:30:00 the result is 5400.
    const DateTime now = Engine::Clock::Now();
    const DateTime next = now.Date().AddDays(1);
    return static_cast<double>(next.Ticks() - now.Ticks()) / DateTime::kTicksPerSecond;
}

// The ticks are read as local time, the way LuckySpinMgr::Spin stores them, so the comparison
// follows the player's calendar day and not a 24-hour span.
bool SameLocalDate(std::int64_t ticks, const DateTime& now) {
    const DateTime then(ticks, DateTime::Kind::Local);
    return then.Year() == now.Year() && then.Month() == now.Month() && then.Day() == now.Day();
}

void SetPicture(SimpleButton* button, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!button) return;
    // The button's graphic need not be an Image; another kind keeps its look.
    if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get())) image->sprite = sprite;
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void Play(Engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state, -1, 0);
}

void ScaleTo(Engine::Component* c, float to, float time, Engine::Ease ease) {
    if (c) Engine::Anim::Scale(c->gameObject(), Engine::Vector3::One() * to, time).SetEase(ease);
}

void ScaleNow(Engine::Component* c, float to) {
    if (c) c->transform()->SetLocalScale(Engine::Vector3::One() * to);
}

}  // namespace

void LuckySpinPopup::Awake() {
    // The countdown timer lives on the popup's own object. Its two callbacks are OnReset, for the
    // moment the day ends, and UpdateResetTime, which rewrites the label in between.
    Timer* timer = gameObject()->AddComponent<Timer>();
    resetTimer = timer;
    Engine::Ref<LuckySpinPopup> self = this;
    timer->AddTimerFinishedListener(
        [self] {
            if (LuckySpinPopup* p = self.Get()) p->OnReset();
        },
        this);
    timer->SetMiniAction(
        [self] {
            if (LuckySpinPopup* p = self.Get()) p->UpdateResetTime();
        },
        0.5f);
    if (SimpleButton* b = spinButton.Get()) {
        b->onClick.AddPersistentListener([this] { Spin(); }, this);
        // LoadData moves the spin button to the middle when no ad spins are left, so its authored
        // place is kept here to put it back.
        if (Engine::RectTransform* rect = Engine::UI::Rect(b->gameObject()))
            sBOriginPos = rect->anchoredPosition();
    }
    if (SimpleButton* b = adButton.Get()) b->onClick.AddPersistentListener([this] { SpinByAd(); }, this);
    if (SimpleButton* b = closeButton.Get()) b->onClick.AddPersistentListener([this] { Close(); }, this);
}

// Registers this popup as the one LuckySpinMgr calls back. Without it a spin would be drawn and
// saved, but no wheel would turn.
void LuckySpinPopup::OnEnable() {
    LuckySpinMgr::Instance()->UI(this);
}

void LuckySpinPopup::Update() {
    Step(Engine::Time::DeltaTime());
    // The ad-ready poll. A wheel still turning is refreshed when its result is in.
    if (waitingForAd_ && Tavoro::AdManager::Instance()->IsRewardedReady()) {
        // The flag can be dropped even while the wheel turns: the LoadData that follows the result
        // asks for the ad again and sets it anew if none is ready.
        waitingForAd_ = false;
        if (!spinning_) LoadData();
    }
}

void LuckySpinPopup::Spin() {
    LuckySpinMgr::Instance()->Spin();
}

void LuckySpinPopup::SpinByAd() {
    // Only a completed ad earns the spin. The callback captures nothing of the popup and goes
    // through the manager, so it still works if the popup has closed meanwhile.
    Tavoro::AdManager::Instance()->ShowRewardedVideoAd("LuckySpin", [](bool completed) {
        if (completed) LuckySpinMgr::Instance()->SpinByAd();
    });
}

// Repaints both buttons from the stored record. It runs on opening, after a result, at the
// midnight reset and when an awaited ad becomes ready; outside a spin, any change to the record
// needs this call to become visible.
void LuckySpinPopup::LoadData() {
    LuckySpinMgr* mgr = LuckySpinMgr::Instance();
    const DateTime now = Engine::Clock::Now();
    SimpleButton* spin = spinButton.Get();
    if (SameLocalDate(mgr->Data().lastTimeFreeSpin, now)) {
        if (spin) spin->Interactable(false);
        SetPicture(spin, graySprite);
        const double left = SecondsToMidnight();
        if (Engine::Label* text = spinText.Get())
            text->SetText(StringUtility::ConvertIntToTimeStr(std::floor(left)));
        // A running timer keeps its length, so each refresh gives it the time left anew.
        if (Timer* timer = resetTimer.Get()) {
            timer->Stop();
            timer->SetDuration(static_cast<float>(left));
            timer->Run();
        }
    } else {
        if (spin) spin->Interactable(true);
        SetPicture(spin, greenSprite);
        if (Engine::Label* text = spinText.Get()) text->SetText("Spin");
        // Nothing to count down to: the spin is there.
        if (Timer* timer = resetTimer.Get()) timer->Stop();
        if (mgr->Data().numAdSpin > 0) mgr->ResetData();
    }
    // Read after the branch above, because a reset there changes the count. The label shows what
    // is left: with 1 of 3 used it reads "2 / 3".
    const int used = mgr->Data().numAdSpin;
    if (Engine::Label* count = adSpinCountText.Get())
        count->SetText(
            Engine::Format("{0} / {1}", LuckySpinMgr::MAX_AD_SPIN - used, LuckySpinMgr::MAX_AD_SPIN));
    Engine::RectTransform* spinRect = spin ? Engine::UI::Rect(spin->gameObject()) : nullptr;
    if (used < LuckySpinMgr::MAX_AD_SPIN) {
        SetShown(adButton.Get(), true);
        if (spinRect) spinRect->SetAnchoredPosition(sBOriginPos);
        if (Tavoro::AdManager::Instance()->IsRewardedReady()) {
            SetPicture(adButton.Get(), yellowSprite);
        } else {
            SetPicture(adButton.Get(), graySprite);
            // Makes Update poll for the ad; once one is ready, this method runs again and the
            // button turns yellow.
            waitingForAd_ = true;
        }
    } else {
        SetShown(adButton.Get(), false);
        // With the ad button hidden, the spin button takes the middle of the group and keeps its
        // height.
        if (spinRect) spinRect->SetAnchoredPosition({0, spinRect->anchoredPosition().y});
    }
}

// Ids 1 to 8 each have their own multiple of 45. The layout places the gift pictures with this
// same function, so a changed angle moves the picture and the stopping place together.
float LuckySpinPopup::GetAngleForGift(int id) {
    switch (id) {
        case 1:
            return 45;
        case 2:
            return 315;
        case 3:
            return 270;
        case 4:
            return 0;
        case 5:
            return 225;
        case 6:
            return 135;
        case 7:
            return 90;
        case 8:
            return 180;
        default:
            return 0;
    }
}

float LuckySpinPopup::GetNextPartAngle(float angle) {
    // The small margin keeps a read-back of 89.995 in the same part as 90: both give k = 2 and a
    // next border of 45. From 0 the wheel turns down through 360, so the next border is 315.
    const int k = static_cast<int>((angle + kOnBorder) / ANGLE_PART);
    return k == 0 ? ANGLE_PART * (NUM_PART - 1) : ANGLE_PART * static_cast<float>(k - 1);
}

float LuckySpinPopup::CurrentAngle() const {
    Engine::Image* wheel = wheelImage.Get();
    return wheel ? wheel->transform()->localEulerAngles().z : 0;
}

void LuckySpinPopup::SetAngle(float degrees) {
    if (Engine::Image* wheel = wheelImage.Get()) wheel->transform()->SetLocalEulerAngles({0, 0, degrees});
}

// Starts the motion towards a gift that LuckySpinMgr has already credited. The start angle must be
// read before the first Step moves the wheel, since both the speed-up and the first tick border
// are derived from it. The buttons are hidden so that no second spin can begin and the popup
// cannot be closed from its cross while the wheel turns.
void LuckySpinPopup::Roll(int id) {
    giftId = id;
    rollTime = 0;
    spinning_ = true;
    startAngle = CurrentAngle();
    nextPartAngle = GetNextPartAngle(startAngle);
    SpeedUp();
    HideSpinButton();
}

void LuckySpinPopup::SpeedUp() {
    rollState = RollState::SPEED_UP;
    speedUpTime = 0;
    // -720 degrees per second reached in 1.5 s makes -480 per second squared.
    rollAcceleration = DEFAULT_ROLL_SPEED / DEFAULT_SPEED_UP_TIME;
    Play(lightObj.Get(), AnimationName::WHEEL_LIGHT_SLOWDOWN);
    if (Engine::Animator* pivot = pivotObj.Get()) {
        // OnStopWheel switches this animator off, so it has to be on again before the flapping can
        // play.
        pivot->SetEnabled(true);
        Play(pivot, AnimationName::WHEEL_PIVOT_SPEEDUP);
    }
    Engine::Ref<LuckySpinPopup> self = this;
    // Changes both animations to their full-speed clips when the wheel is due to reach full speed.
    Engine::Anim::DelayedCall(this, DEFAULT_SPEED_UP_TIME, [self] {
        if (!self) return;
        Play(self->pivotObj.Get(), AnimationName::WHEEL_PIVOT);
        Play(self->lightObj.Get(), AnimationName::WHEEL_LIGHT);
    });
}

void LuckySpinPopup::Step(float dt) {
    switch (rollState) {
        case RollState::SPEED_UP:
            rollTime += dt;
            speedUpTime += dt;
            rollSpeed += rollAcceleration * dt;
            // Speeds are negative, so "at or below" means full speed is reached. The clamp matters
            // later: SlowDown derives its braking from rollSpeed, while the slow-down curve starts
            // from DEFAULT_ROLL_SPEED, and the two must agree.
            if (rollSpeed.z <= DEFAULT_ROLL_SPEED.z) {
                rollSpeed.z = DEFAULT_ROLL_SPEED.z;
                rollState = RollState::ROLLING;
            }
            // The angle comes from the elapsed time and not from a sum over frames, so frame
            // length does not bend the path. Over the full 1.5 s the wheel turns 0.5 * 480 * 2.25
            // = 540 degrees.
            SetAngle(startAngle + 0.5f * rollAcceleration.z * speedUpTime * speedUpTime);
            break;
        case RollState::ROLLING:
            rollTime += dt;
            SetAngle(CurrentAngle() + rollSpeed.z * dt);
            // rollTime has run since the start of the spin, so the full-speed part lasts about one
            // second, close to two turns.
            if (rollTime >= DEFAULT_SLOW_TIME) SlowDown();
            break;
        case RollState::SLOW_DOWN: {
            rollTime += dt;
            slowTime += dt;
            rollSpeed += rollAcceleration * dt;
            // The acceleration is positive while the wheel still turns with a negative speed, so
            // the product stays below zero until the speed reaches zero or passes it. The summed
            // speed only decides when to stop; the angle again follows the elapsed time.
            if (rollAcceleration.z * rollSpeed.z < 0) {
                SetAngle(x0 + DEFAULT_ROLL_SPEED.z * slowTime +
                         0.5f * rollAcceleration.z * slowTime * slowTime);
            } else {
                // Past the stop the parabola turns back: the stopping frame rests at x0 + D itself.
                SetAngle(destX);
                OnStopWheel();
            }
            break;
        }
        case RollState::START:
        case RollState::STOP:
            // Returning here skips the tick check, so a resting wheel makes no sound. The stopping
            // frame itself still gets its check.
            return;
    }
    TickCheck();
}

// Plays a tick when the falling angle reaches the next border, then moves that border 45 down,
// from 0 round to 315. Border 0 needs its own test because the angle wraps: after 3 the next
// reading may be 351, which is not below 0 but lies above 315. One call plays at most one tick.
void LuckySpinPopup::TickCheck() {
    const float a = CurrentAngle();
    if (a <= nextPartAngle || (nextPartAngle == 0 && a > ANGLE_PART * (NUM_PART - 1))) {
        AudioManager::OnSpinNextPart();
        nextPartAngle -= ANGLE_PART;
        if (nextPartAngle < 0) nextPartAngle = ANGLE_PART * (NUM_PART - 1);
    }
}

// Picks the constant braking that uses up the whole speed exactly at the gift's angle. From x0 =
// 270 to gift 7 at 90, d is 90 - 720 - 270 = -900; with v = -720 the acceleration is 518400 / 1800
// = 288, and the wheel stops after 2.5 s.
void LuckySpinPopup::SlowDown() {
    rollState = RollState::SLOW_DOWN;
    x0 = CurrentAngle();
    destX = GetAngleForGift(giftId);
    const float v = rollSpeed.z;
    // Two full turns past the rest angle below the start: between 405 and 1080 degrees.
    const float d = destX - 720 - x0;
    rollAcceleration = {0, 0, -(v * v / (2 * d))};
    slowTime = 0;
    // The distance limits above keep this between 1.125 and 3 s, so the delay of stopAfter - 1
    // below stays positive. A shorter run or a higher speed would have to respect that.
    const float stopAfter = 2 * d / v;
    Engine::Ref<LuckySpinPopup> self = this;
    Engine::Anim::DelayedCall(this, stopAfter - 1, [self] {
        if (!self) return;
        Play(self->lightObj.Get(), AnimationName::WHEEL_LIGHT_SLOWDOWN);
        Play(self->pivotObj.Get(), AnimationName::WHEEL_PIVOT_SLOWDOWN);
    });
}

void LuckySpinPopup::OnStopWheel() {
    rollState = RollState::STOP;
    Play(lightObj.Get(), AnimationName::WHEEL_LIGHT_IDLE);
    if (Engine::Animator* pivot = pivotObj.Get()) {
        // Switched off before the rotation is reset, since a running flap clip drives that same
        // rotation and would tilt the pointer again.
        pivot->SetEnabled(false);
        pivot->transform()->SetLocalRotation(Engine::Quaternion::Identity());
    }
    // The gift was credited with the spin; the stop only shows it.
    if (Engine::GameObject* firework = fireworkParticle.Get()) firework->SetActive(true);
    Engine::Ref<LuckySpinPopup> self = this;
    Engine::Anim::DelayedCall(this, FIREWORK_TIME, [self] {
        if (!self) return;
        if (Engine::GameObject* firework = self->fireworkParticle.Get()) firework->SetActive(false);
        self->spinning_ = false;
        self->ShowResult();
        // The order matters: ShowSpinButton turns on all three buttons, and LoadData afterwards
        // hides the ad button again if the day's ad spins are used up. spinning_ is cleared first
        // so that refreshes from Update and OnReset are allowed again.
        self->ShowSpinButton();
        self->LoadData();
    });
}

// Hands the reward popup the gift's full item list, read from the configuration by id. This is
// display only and adds nothing to the inventory.
void LuckySpinPopup::ShowResult() {
    AudioManager::OnClaimBonus();
    PopupInfo info;
    info.Add(GameConst::POPUP_INFO, LuckySpinMgr::GiftItems(giftId));
    UIManager::Instance()->ShowPopup(GameConst::Popup::REWARD, std::move(info));
}

void LuckySpinPopup::HideSpinButton() {
    SetShown(closeButton.Get(), false);
    SetShown(spinButton.Get(), false);
    SetShown(adButton.Get(), false);
}

void LuckySpinPopup::ShowSpinButton() {
    SetShown(closeButton.Get(), true);
    SetShown(spinButton.Get(), true);
    SetShown(adButton.Get(), true);
}

void LuckySpinPopup::UpdateNumAdSpin() {
    if (Engine::Label* count = adSpinCountText.Get()) count->SetText("");
}

void LuckySpinPopup::OnReset() {
    // The count is cleared before LoadData so that the refreshed label shows the new day's ad
    // spins.
    LuckySpinMgr::Instance()->ResetData();
    // Midnight brings the free spin back; a wheel still turning is refreshed when it stops.
    if (!spinning_) LoadData();
}

void LuckySpinPopup::UpdateResetTime() {
    // The timer's small action also comes on the frame it ends, after the reset's refresh.
    Timer* timer = resetTimer.Get();
    if (!timer || !timer->Running()) return;
    if (Engine::Label* text = spinText.Get())
        text->SetText(StringUtility::ConvertIntToTimeStr(std::floor(SecondsToMidnight())));
}

Engine::Routine LuckySpinPopup::PushRoutine(std::shared_ptr<const PopupInfo>) {
    return ShowRoutine(this);
}

Engine::Routine LuckySpinPopup::PopRoutine() {
    return HideRoutine(this);
}

// Opens in three steps: the card, then the button group after 0.5 s, then the close button 0.25 s
// later. Being static with a Ref parameter, the coroutine can notice that the popup was destroyed
// during a wait.
Engine::Routine LuckySpinPopup::ShowRoutine(Engine::Ref<LuckySpinPopup> self) {
    // The buttons get their state before anything grows into view.
    self->LoadData();
    Engine::Transform* group = self->buttonGroup.Get();
    ScaleNow(self->bg.Get(), 0);
    ScaleNow(group, 0);
    ScaleNow(self->closeButton.Get(), 0);
    ScaleTo(self->bg.Get(), 1, 0.5f, Engine::Ease::OutBack);
    Engine::WaitForSeconds bgIn{0.5f};
    co_await bgIn;
    if (!self) co_return;
    // The group is fetched again through self, because the pointer taken before the wait may no
    // longer be valid.
    ScaleTo(self->buttonGroup.Get(), 1, 0.25f, Engine::Ease::OutBack);
    Engine::WaitForSeconds groupIn{0.25f};
    co_await groupIn;
    if (!self) co_return;
    ScaleTo(self->closeButton.Get(), 1, 0.25f, Engine::Ease::OutBack);
    // The routine ends one frame on, while the close button is still growing.
    co_await Engine::NextFrame{};
}

// Shrinks the card and waits out the tween. Nothing touches self after the wait, so no test is
// needed there.
Engine::Routine LuckySpinPopup::HideRoutine(Engine::Ref<LuckySpinPopup> self) {
    ScaleTo(self->bg.Get(), 0, 0.5f, Engine::Ease::InBack);
    Engine::WaitForSeconds bgOut{0.5f};
    co_await bgOut;
    co_await Engine::NextFrame{};
}
