/*
 * Runs the name entry popup: its buttons either send the typed name out as an event or start a
 * sign-in, then close it. Awake wires the buttons and registers an event invoker that OnDestroy
 * takes out again. The name travels through the event manager, so the popup does not pass it to
 * the leaderboard manager directly.
 */
#include "services/leaderboard/EnterPlayerNamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/messages/EventManager.h"
#include "framework/popups/UIManager.h"
#include "services/leaderboard/LeaderboardMgr.h"

void EnterPlayerNamePopup::Awake() {
    if (auto* b = googleButton.Get()) b->onClick.AddPersistentListener([this] { LoginGoogle(); }, this);
    if (auto* b = appleButton.Get()) b->onClick.AddPersistentListener([this] { LoginApple(); }, this);
    if (auto* b = updateButton.Get()) b->onClick.AddPersistentListener([this] { UpdatePlayerName(); }, this);
    auto* invoker = gameObject()->AddComponent<StringEventInvoker>();
    changeNameInvoker = invoker;
    // The event manager has to be initialised before an invoker is added; the check avoids doing
    // it twice when another object came first.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    EventManager::AddInvoker(StringEventName::ChangePlayerName, invoker);
}

// Pairs with the registration in Awake, so the event manager does not keep an invoker whose popup
// is gone.
void EnterPlayerNamePopup::OnDestroy() {
    if (StringEventInvoker* invoker = changeNameInvoker.Get())
        EventManager::RemoveInvoker(StringEventName::ChangePlayerName, invoker);
}

Engine::Routine EnterPlayerNamePopup::PushRoutine(std::shared_ptr<const PopupInfo>) {
    return Show(this);
}

// Static, with the popup held by a Ref: the popup can be destroyed during the one-frame wait, and
// the test after it then skips LoadData instead of touching a dead object.
Engine::Routine EnterPlayerNamePopup::Show(Engine::Ref<EnterPlayerNamePopup> self) {
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(true);
    co_await Engine::NextFrame{};
    if (self) self->LoadData();
}

void EnterPlayerNamePopup::LoadData() {
    if (auto* b = appleButton.Get()) b->gameObject()->SetActive(false);
    if (auto* b = googleButton.Get()) b->gameObject()->SetActive(true);
}

void EnterPlayerNamePopup::UpdatePlayerName() {
    AudioManager::OnClickSound();
    Engine::InputField* input = nameInput.Get();
    const std::string name = input ? input->text() : std::string();
    // A missing input field counts as an empty name. Either way the popup stays open, so the
    // player can try again.
    if (name.empty()) {
        UIManager::Instance()->ShowWarnNotify(EMPTY_NAME_TOAST);
        return;
    }
    // The leaderboard manager sends the name on: it must be there to hear it.
    LeaderboardMgr::Instance();
    if (StringEventInvoker* invoker = changeNameInvoker.Get()) invoker->CallEvent(name);
    UIManager::Instance()->HidePopup(this);
}

void EnterPlayerNamePopup::LoginGoogle() {
    AudioManager::OnClickSound();
    // The popup closes straight after this call and does not look at the sign-in's result.
    LeaderboardMgr::Instance()->LoginAndLinkGoogle();
    UIManager::Instance()->HidePopup(this);
}

void EnterPlayerNamePopup::LoginApple() {
    AudioManager::OnClickSound();
    UIManager::Instance()->HidePopup(this);
}
