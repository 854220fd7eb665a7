#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class InputField;
class Label;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}

// The lobby's developer popup: sets the player record's gold, tickets and level, and opens the
// developer popups of three template features this game does not contain.
class CheatPopup : public BasePopup {
public:
    Engine::Ref<Engine::InputField> goldInput;
    Engine::Ref<Engine::InputField> ticketInput;
    Engine::Ref<Engine::InputField> levelInput;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> cheatButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> closeButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> skinButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> piggyBankButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> piratePassButton;
    // Says which input was refused (layout).
    Engine::Ref<Engine::Label> errorText;

    void Awake() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;

    // Every non-empty input must be a whole number from 0 to 2147483647; one that is not leaves
    // the record as it was and the popup open.
    void OnClickCheat();
    void CloseDialog();
    void ShowCheatSkin();
    void ShowCheatPiggyBank();
    void ShowCheatPiratePass();
    void UpdateUI();

    // The value an input's text stands for; nullopt for anything but a whole number in range.
    static std::optional<int> ParseAmount(const std::string& text);

private:
    void ShowError(const std::string& message);
};
