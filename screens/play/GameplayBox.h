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

namespace Vantix::Tools::UI {
class SimpleButtonWithIcon;
}

namespace Ostrel::Core {
class DrawDomain;
}

namespace Ostrel::Box {

// The classic play HUD: the level label, the buttons, the draw field, the tip bubble, the win
// badge and the lose flash. Normal, win and lose-flash displays are only which contents are on.
class GameplayBox : public Vantix::Features::FeatureBox<GameplayBox>,
                    public Core::IDrawScreen,
                    public Core::IPlayHud {
public:
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::GameObject> WinContent;
    Engine::Ref<Engine::GameObject> NormalContent;
    Engine::Ref<Engine::GameObject> LoseContent;
    Engine::Ref<Engine::Image> xImage;
    Engine::Ref<Vantix::Tools::UI::SimpleButtonWithIcon> backButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButtonWithIcon> settingButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButtonWithIcon> collectionButton;
    Engine::Ref<Engine::GameObject> skipButtonGlow;
    Engine::Ref<Engine::GameObject> hintButtonGlow;
    Engine::Ref<Core::DrawDomain> drawField;
    Engine::Ref<Engine::Transform> notification;
    Engine::Motion::Tween notiTween;
    bool notifying = false;

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    // "Level N" for a 0-based level index.
    void Setup(int level) override;
    // The stored current level.
    void Setup();
    void WinGame() override;
    void LoseGame() override;
    void ResetDrawField() override;
    void SetInteractable(bool interactable) override;
    void SetBoosterEffect(bool active) override;
    void OpenNotification() override;
    void CloseNotification() override;
    // The end-of-level screen's way on: normal display, then the controller's next level.
    void NextLevel();

    // Button handlers.
    void SkipByAds();
    void HintByAds();
    void DoSkipByAds(bool completed);
    void DoHintByAds(bool completed);
    void SettingButton();
    // Opens the pen and background shop.
    void ShopButton();
    void HomeButton();
    void QuestionButton();

    // Layout events.
    void OnBadgeEnd();
    void OnCloseAnimationStart();
    void OnCloseAnimationDone();

private:
    void ResetLevelCallback();
    void OpenEndOfLevel();

    Engine::Motion::Sequence loseFlash_;
};

}  // namespace Ostrel::Box
