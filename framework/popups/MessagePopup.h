#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Label;
class Transform;
}  // namespace Engine

// The template's message popup: a title, a message and one button that closes it and runs the
// callback it was shown with.
class MessagePopup : public BasePopup {
public:
    static constexpr const char* TITLE_KEY = "title";
    static constexpr const char* MESSAGE_KEY = "message";
    // The key under which the button's callback travels.
    static constexpr const char* ACTION_KEY = "description";

    Engine::Ref<Engine::Label> _titleTxt;
    Engine::Ref<Engine::Label> _messageTxt;
    Engine::Ref<Engine::Transform> bg;
    std::function<void()> _action;

    // The newest message popup.
    static MessagePopup* Instance();

    void Awake() override;
    void ShowAsInfo(const std::string& title, const std::string& message, std::function<void()> action);
    void ShowAsConfirmation(const std::string& title, const std::string& message,
                            std::function<void(bool)> callback) {}
    void OnClickButton();
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
};
