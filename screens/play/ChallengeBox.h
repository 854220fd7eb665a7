#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"
#include "gameplay/interfaces/IDrawScreen.h"
#include "gameplay/interfaces/IPlayHud.h"

namespace Engine {
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class ChallengeDomain;
}

namespace Ostrel::Box {

// The challenge play HUD: the challenge level label, the buttons, the draw field, the tip
// bubble, the win badge and the lose flash, driven by the challenge controller.
class ChallengeBox : public Vantix::Features::FeatureBox<ChallengeBox>,
                     public Core::IDrawScreen,
                     public Core::IPlayHud {
public:
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::GameObject> WinContent;
    Engine::Ref<Engine::GameObject> NormalContent;
    Engine::Ref<Engine::GameObject> LoseContent;
    Engine::Ref<Engine::Image> xImage;
    Engine::Ref<Engine::GameObject> skipButtonGlow;
    Engine::Ref<Engine::GameObject> hintButtonGlow;
    Engine::Ref<Core::ChallengeDomain> drawField;
    Engine::Ref<Engine::Transform> notification;
    Engine::Motion::Tween notiTween;
    bool notifying = false;

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    // "Challenge" over "level N" for a 0-based challenge index.
    void Setup(int level) override;
    void WinGame() override;
    void LoseGame() override;
    void ResetDrawField() override;
    void SetInteractable(bool) override {}
    void SetBoosterEffect(bool active) override;
    void OpenNotification() override;
    void CloseNotification() override;
    // The end-of-challenge screen's way on: normal display, then the controller's next level.
    void NextLevel();

    // Button handlers.
    void SkipByAds();
    void HintByAds();
    void DoSkipByAds(bool completed);
    void DoHintByAds(bool completed);
    // Back to the classic scene, which opens on the home screen.
    void HomeButton();
    void SettingButton();
    // Opens the pen and background shop.
    void ShopButton();
    void QuestionButton();

    // Layout events.
    void OnBadgeEnd();

private:
    void ResetLevelCallback();

    Engine::Motion::Sequence loseFlash_;
};

}  // namespace Ostrel::Box
