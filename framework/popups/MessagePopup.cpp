/*
 * Fills the popup from the info it is pushed with and scales its panel in without making the stack
 * wait for the tween. The button queues a pop and then runs the stored callback.
 */
#include "framework/popups/MessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/UIManager.h"
#include "framework/singletons/SceneInstance.h"

MessagePopup* MessagePopup::Instance() {
    return SceneInstance<MessagePopup>::Get();
}

void MessagePopup::Awake() {
    SceneInstance<MessagePopup>::Replace(this);
}

void MessagePopup::ShowAsInfo(const std::string& title, const std::string& message,
                              std::function<void()> action) {
    if (Engine::Label* t = _titleTxt.Get()) t->SetText(title);
    if (Engine::Label* m = _messageTxt.Get()) m->SetText(message);
    _action = std::move(action);
}

void MessagePopup::OnClickButton() {
    AudioManager::OnClickSound();
    // The pop is only queued here, so the action runs while the popup is still up, and a popup
    // shown by the action is queued behind the pop.
    UIManager::Instance()->HidePopup();
    if (_action) _action();
}

Engine::Routine MessagePopup::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    // A missing key reads as an empty text or an empty function, which the button skips.
    if (info)
        ShowAsInfo(info->TryGet<std::string>(TITLE_KEY), info->TryGet<std::string>(MESSAGE_KEY),
                   info->TryGet<std::function<void()>>(ACTION_KEY));
    if (Engine::Transform* panel = bg.Get()) {
        panel->SetLocalScale(Engine::Vector3::Zero());
        Engine::Anim::Scale(panel->gameObject(), Engine::Vector3::One(), 0.5f).SetEase(Engine::Ease::OutBack);
    }
    return BasePopup::PushRoutine(std::move(info));
}
