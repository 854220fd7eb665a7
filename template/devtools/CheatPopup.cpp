/*
 * Wires the buttons in Awake and turns the three text inputs into edits of the stored player
 * record. A confirm parses every filled input first; when all pass it writes the values, saves,
 * refreshes the lobby and hides the popup. A refusal shows its reason in the error label instead,
 * which opening the popup or a later success clears.
 */
#include "template/devtools/CheatPopup.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/TopBar.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

using Vantix::Tools::UI::SimpleButton;

// An unset button is skipped, so a layout may leave one out. The listener keeps the raw popup
// pointer.
template <typename F>
void Bind(const Engine::Ref<SimpleButton>& button, CheatPopup* popup, F action) {
    if (SimpleButton* b = button.Get())
        b->onClick.AddPersistentListener([popup, action] { (popup->*action)(); }, popup);
}

// A missing input reads as empty text, which OnClickCheat takes as "leave this value alone".
std::string TextOf(const Engine::Ref<Engine::InputField>& input) {
    return input ? input->text() : std::string();
}

Engine::Routine OneFrame() {
    co_await Engine::NextFrame{};
}

}  // namespace

void CheatPopup::Awake() {
    Bind(cheatButton, this, &CheatPopup::OnClickCheat);
    Bind(closeButton, this, &CheatPopup::CloseDialog);
    Bind(skinButton, this, &CheatPopup::ShowCheatSkin);
    Bind(piggyBankButton, this, &CheatPopup::ShowCheatPiggyBank);
    Bind(piratePassButton, this, &CheatPopup::ShowCheatPiratePass);
}

// Not a coroutine itself, so an old error is cleared at the call, before the returned routine
// runs.
Engine::Routine CheatPopup::PushRoutine(std::shared_ptr<const PopupInfo>) {
    ShowError("");
    return OneFrame();
}

std::optional<int> CheatPopup::ParseAmount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    // The parser takes no leading space or plus sign and reports overflow, and the end check
    // refuses trailing text. So "250" gives 250, while "12a" stops early, "2147483648" is out of
    // range, "-3" is negative and "" has no digits; those four give nullopt.
    if (r.ec != std::errc() || r.ptr != end || value < 0) return std::nullopt;
    return value;
}

void CheatPopup::OnClickCheat() {
    const std::string gold = TextOf(goldInput), tickets = TextOf(ticketInput), level = TextOf(levelInput);
    if (gold.empty() && tickets.empty() && level.empty()) return;
    Engine::Debug::Log("Cheat Gold = " + gold + ", ticket = " + tickets);
    // All three are read before any is applied, so a refused one leaves the record whole.
    struct Field {
        const char* name;
        // Refers to the local strings above, which outlive the array.
        const std::string& text;
        std::optional<int> value;
    };
    Field fields[] = {
        {"Gold", gold, std::nullopt}, {"Ticket", tickets, std::nullopt}, {"Level", level, std::nullopt}};
    for (Field& f : fields) {
        // The value stays nullopt, so the record keeps its number; typing "0" is different and
        // sets it to zero.
        if (f.text.empty()) continue;
        f.value = ParseAmount(f.text);
        if (!f.value) {
            const std::string message =
                std::string(f.name) + " must be a whole number from 0 to 2147483647, not '" + f.text + "'";
            Engine::Debug::LogWarning("CheatPopup: " + message + "; nothing changed");
            ShowError(message);
            return;
        }
    }
    // Taken by reference, so the writes below reach the object the manager returned and not a
    // local copy. They come before the save, and the lobby is refreshed after it.
    UserData& record = UserDataMgr::Instance()->GetUserData();
    if (fields[0].value) record.Gold = *fields[0].value;
    if (fields[1].value) record.Ticket = *fields[1].value;
    if (fields[2].value) record.Level = *fields[2].value;
    UserDataMgr::Instance()->SaveUserData();
    ShowError("");
    UpdateUI();
    UIManager::Instance()->HidePopup(this);
}

void CheatPopup::CloseDialog() {
    AudioManager::OnClickSound();
    UIManager::Instance()->HidePopup(this);
}

// This game has none of the three features; their popups' templates are absent, so the popup
// stack logs the request and goes on.
void CheatPopup::ShowCheatSkin() {
    UIManager::Instance()->ShowPopup(GameConst::Popup::CHEAT_ITEM);
}

void CheatPopup::ShowCheatPiggyBank() {
    UIManager::Instance()->ShowPopup(GameConst::Popup::CHEAT_EVENT);
}

void CheatPopup::ShowCheatPiratePass() {
    UIManager::Instance()->ShowPopup(GameConst::Popup::CHEAT_LEVEL);
}

void CheatPopup::UpdateUI() {
    // Without a lobby there is no display to refresh; the record has already been saved by then.
    MainMenu* lobby = UIManager::Instance()->GetLobbyScene();
    if (!lobby) return;
    lobby->LoadData();
    // The gold and the path show the record only when they are enabled; the new values are
    // shown at once, not at the next visit of the lobby.
    if (Engine::GameObject* bar = lobby->topBar.Get())
        if (TopBar* topBar = bar->GetComponent<TopBar>()) topBar->LoadData();
    if (LevelItemList* path = lobby->levelItemListObj.Get()) path->LoadData();
}

// An empty message clears the label. Without a label the text is dropped, though a refusal has
// been logged already.
void CheatPopup::ShowError(const std::string& message) {
    if (Engine::Label* label = errorText.Get()) label->SetText(message);
}
