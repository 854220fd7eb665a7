/*
 * Declares the lobby's root component, whose references are filled in by the layout code and whose
 * methods are called by buttons and by the path's jump sequence. Around a jump the calls go
 * LoadPreState and HideUI, then MoveToNextLevel, then OnCharacterJumpFinished.
 */
#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "template/scenes/BaseScene.h"

namespace Engine {
class GameObject;
class Label;
class Transform;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class LevelItemList;
class MenuButton;

// The root of the lobby scene: the player's level, the level path with the mascot, and the
// side panels of buttons that slide in after each jump.
class MainMenu : public BaseScene {
public:
    // Enough to clear the screen: a 220-wide panel centred 130 from the edge spans 20 to 240, and
    // after the shift -230 to -10.
    static constexpr float PANEL_SIDE_SHIFT = 250;
    static constexpr float PANEL_DOWN_SHIFT = 1000;
    static constexpr float SIDE_APPEAR_TIME = 0.25f;
    static constexpr float MAIN_APPEAR_TIME = 0.5f;

    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> playButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> cheatButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> leaderboardButton;
    Engine::Ref<LevelItemList> levelItemListObj;
    // Gets its listener in BuildLobby; Awake binds the other three buttons.
    Engine::Ref<Vantix::Tools::UI::SimpleButton> settingButton;
    Engine::Ref<Engine::Transform> leftPanel;
    Engine::Ref<Engine::Transform> rightPanel;
    Engine::Ref<Engine::Transform> mainControlPanel;
    Engine::Ref<Engine::GameObject> topBar;
    // Rest positions taken in Awake; later moves are measured from them.
    Engine::Vector3 leftPanelPos, rightPanelPos, mainControlPos;

    void Awake() override;
    void Start() override;

    void LoadData();
    void ShowSetting();
    void OnPlay();
    void OnCheat();
    void ShowLeaderboard();
    void ShowRewaredVideo();
    void ShowInterstitla();
    void LoadPreState();
    void MoveToNextLevel();
    void OnCharacterJumpFinished();
    void HideUI();
    void RunAppearUIEffect();
    void HideTopBar();
    void ShowTopBar();
    void NotifyButton(MenuButton* button, bool visible);
    void NotifyButton(Vantix::Tools::UI::SimpleButton* button, bool visible);
    void ShowNotify(MenuButton* button);
    void HideNotify(MenuButton* button);
    void CheckNotify() {}
    void RunHideUIEffect() {}
    void SetLuckySpinNotify(bool) {}
};
