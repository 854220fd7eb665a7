#include "framework/popups/NoticePopup.h"

#include "engine/ui/Label.h"

Engine::Routine NoticePopup::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    if (info) {
        if (Engine::Label* t = titleText.Get()) t->SetText(info->TryGet<std::string>(TITLE_KEY));
        if (Engine::Label* m = messageText.Get()) m->SetText(info->TryGet<std::string>(MESSAGE_KEY));
        action = info->TryGet<std::function<void()>>(ACTION_KEY);
    }
    return BasePopupWithScale::PushRoutine(std::move(info));
}

void NoticePopup::OnClickButton() {
    Close();
    // Taken first: the action may show this dialog again with an action of its own.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
}
