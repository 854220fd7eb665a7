#pragma once

#include <memory>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"
#include "template/luckyspin/RollState.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Label;
class Sprite;
class Transform;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class Timer;

// The lucky wheel. A spin draws its gift first (LuckySpinMgr); the wheel then speeds up for
// 1.5 s, rolls at full speed until 2.5 s from the start, and slows down at the constant rate that
// brings it to rest on the gift's sector, ticking at every sector border on its way.
class LuckySpinPopup : public BasePopup {
public:
    struct AnimationName {
        static constexpr const char* WHEEL_LIGHT = "WheelLight";
        static constexpr const char* WHEEL_LIGHT_SLOWDOWN = "WheelLightSlowDown";
        static constexpr const char* WHEEL_LIGHT_IDLE = "WheelLightIdle";
        static constexpr const char* WHEEL_PIVOT = "WheelPivot";
        static constexpr const char* WHEEL_PIVOT_SLOWDOWN = "WheelPivotSlowDown";
        static constexpr const char* WHEEL_PIVOT_SPEEDUP = "WheelPivotSpeedup";
    };

    static constexpr int NUM_PART = 8;
    static constexpr float ANGLE_PART = 45;
    static constexpr float DEFAULT_SPEED_UP_TIME = 1.5f;
    // The roll time after which the slow-down begins.
    static constexpr float DEFAULT_SLOW_TIME = 2.5f;
    static constexpr float FIREWORK_TIME = 1.5f;
    static inline const Engine::Vector3 DEFAULT_ROLL_SPEED{0, 0, -720};

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> closeButton;
    Engine::Ref<Engine::Image> wheelImage;
    Engine::Ref<Engine::Animator> pivotObj;  // the pointer
    Engine::Ref<Engine::Animator> lightObj;  // the rim lights
    Engine::Ref<Vantix::Tools::UI::SimpleButton> spinButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> adButton;
    Engine::Ref<Engine::Transform> buttonGroup;
    Engine::Ref<Engine::Label> spinText;
    Engine::Ref<Engine::Label> adSpinCountText;
    Engine::Ref<Engine::GameObject> fireworkParticle;
    std::shared_ptr<Engine::Sprite> greenSprite;
    std::shared_ptr<Engine::Sprite> yellowSprite;
    std::shared_ptr<Engine::Sprite> graySprite;

    Engine::Ref<Timer> resetTimer;
    float rollTime = 0;
    float slowTime = 0;
    float speedUpTime = 0;
    float x0 = 0;
    float destX = 0;
    // Where the wheel stood when the spin began; the speed-up is measured from it.
    float startAngle = 0;
    Engine::Vector3 rollSpeed{};
    Engine::Vector3 rollAcceleration{};
    RollState rollState = RollState::STOP;
    int giftId = 0;
    float nextPartAngle = 0;
    Engine::Vector2 sBOriginPos{};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;

    void Spin();
    void SpinByAd();
    void LoadData();
    void Roll(int id);
    void SpeedUp();
    void SlowDown();
    void OnStopWheel();
    void ShowResult();
    void HideSpinButton();
    void ShowSpinButton();
    // Blanks the ad-spin count until the next LoadData.
    void UpdateNumAdSpin();
    void OnReset();
    void UpdateResetTime();

    // The angle at which the wheel rests for a gift; 0 for an id off the wheel.
    static float GetAngleForGift(int id);
    // The first sector border a wheel standing at `angle` ticks at: the border below the one it
    // stands on (a wheel at rest stands on a border).
    static float GetNextPartAngle(float angle);

    // The wheel's angle in [0, 360).
    float CurrentAngle() const;
    void SetAngle(float degrees);
    // One frame of the motion model and the tick check.
    void Step(float dt);
    // From the spin's start until the buttons come back after the result.
    bool Spinning() const { return spinning_; }

private:
    bool spinning_ = false;
    bool waitingForAd_ = false;

    void TickCheck();
    static Engine::Routine ShowRoutine(Engine::Ref<LuckySpinPopup> self);
    static Engine::Routine HideRoutine(Engine::Ref<LuckySpinPopup> self);
};
