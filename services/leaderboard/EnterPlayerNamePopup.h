/*
 * Declares the popup through which a player sends a display name or signs in; its widgets are Refs
 * that the code tests before use, so a layout may leave one out.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class InputField;
}
namespace Vantix::Tools::UI {
class SimpleButton;
}
class StringEventInvoker;

// Asks a new player for a display name, or to sign in with the game services.
class EnterPlayerNamePopup : public BasePopup {
public:
    static constexpr const char* EMPTY_NAME_TOAST = "Input your name not include special character";

    Engine::Ref<Vantix::Tools::UI::SimpleButton> googleButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> appleButton;
    Engine::Ref<Engine::InputField> nameInput;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> updateButton;
    // Created by Awake on the popup's own object, not assigned from the layout.
    Engine::Ref<StringEventInvoker> changeNameInvoker;

    void Awake() override;
    void OnDestroy() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    void LoadData();
    void UpdatePlayerName();
    void LoginGoogle();
    void LoginApple();

private:
    // Does the work of PushRoutine without holding a raw this across its wait.
    static Engine::Routine Show(Engine::Ref<EnterPlayerNamePopup> self);
};
