#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopupWithScale.h"

namespace Engine {
class Label;
}

// The service layer's notice dialog: a title, a message and one button that closes the dialog
// and runs the "action" it was shown with.
class NoticePopup : public BasePopupWithScale {
public:
    static constexpr const char* PATH = "Prefabs/GamePlay/Notice/PopUpPanel";
    static constexpr const char* TITLE_KEY = "title";
    static constexpr const char* MESSAGE_KEY = "message";
    static constexpr const char* ACTION_KEY = "action";

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> messageText;
    std::function<void()> action;

    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    void OnClickButton();
};
