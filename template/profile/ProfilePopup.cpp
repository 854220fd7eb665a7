/*
 * Runs the profile popup from opening to saving. Show calls LoadData, which fills the labels from
 * UserDataMgr and ProfileMgr, resets the tabs and has LoadCells mark the pieces in use. A click on
 * a cell comes back through OnSelectAvatar or OnSelectFrame, which only move the selection and
 * refresh the previews; CheckDifferentState then decides whether Save is lit. OnSave is the step
 * that writes the ids to the profile and announces a new name. The cells must exist before
 * LoadData runs, which is why Awake builds them.
 */
#include "template/profile/ProfilePopup.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/time/DateTime.h"
#include "engine/time/Wait.h"
#include "engine/tween/Anim.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/StringEventInvoker.h"
#include "framework/utils/StringUtility.h"
#include "template/profile/AvatarItem.h"
#include "template/profile/FrameItem.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

// The length of the first `count` characters (UTF-8 code points) of `text`, in bytes.
size_t PrefixBytes(const std::string& text, size_t count) {
    // Takes a lead byte and then the continuation bytes (10xxxxxx) that follow it, so the cut
    // falls between characters. For "éab", 4 bytes long, with count 2, i goes from 0 to 2 to 3 and
    // the result is 3. A text with fewer characters gives its full size.
    size_t i = 0;
    for (size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that are not continuation bytes, one per character in valid UTF-8: "é" counts 1
// though it takes 2 bytes.
size_t Characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void SetText(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    if (Engine::Label* l = label.Get()) l->SetText(text);
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Empties `panel` and fills it again from `made`, one cell a config row, each told its id; no cells
// without the rows or the template.
template <typename Item, typename Row, typename SetId>
void RemakeCells(Engine::Transform* panel, std::vector<Engine::Ref<Item>>& list, const Engine::Template* made,
                 const std::vector<Row>* rows, ProfilePopup* popup, SetId setId) {
    if (!panel) return;
    // Goes from the last child down, so that removing one does not shift the indexes still to be
    // visited.
    for (int i = panel->childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(panel->GetChild(i)->gameObject());
    // Cleared before the early return below, so the list keeps no refs to the destroyed cells even
    // when nothing new is made.
    list.clear();
    if (!rows || !made) return;
    for (const auto& row : *rows) {
        Engine::GameObject* go = Engine::Instantiate(made, panel);
        Item* cell = go ? go->GetComponent<Item>() : nullptr;
        // An instance without the expected component gets no list entry, so code that walks the
        // list deals with real cells.
        if (!cell) continue;
        // The cell needs both before use: its id picks the sprite in LoadData, and the popup
        // receives its clicks.
        cell->SetDelegate(popup);
        setId(cell, row.id);
        list.push_back(cell);
    }
}

}  // namespace

// The limit is in characters, not bytes. A name of 18 comes back whole; one of 25 becomes its
// first 16 plus three dots, 19 in all.
std::string ProfilePopup::ShownName(const std::string& name) {
    if (Characters(name) <= static_cast<size_t>(MAX_NAME_LENGTH)) return name;
    return name.substr(0, PrefixBytes(name, MAX_NAME_LENGTH - 2)) + "...";
}

std::string ProfilePopup::ShownId(const std::string* userId) {
    // A player without an id yet, or with a short one, shows what there is.
    if (!userId) return "ID: ";
    // PrefixBytes stops at the end of a shorter id, so "ab" gives "ID: ab" and an empty id gives
    // the bare prefix.
    return "ID: " + userId->substr(0, PrefixBytes(*userId, MAX_ID_LENGTH));
}

// Wires the controls once, builds the grids and sets up the invoker that OnSave uses for a new
// name. A control that is not set is skipped.
void ProfilePopup::Awake() {
    using Vantix::Tools::UI::SimpleButton;
    if (SimpleButton* b = closeButton.Get())
        b->onClick.AddPersistentListener([this] { OnClickClose(); }, this);
    if (SimpleButton* b = editButton.Get())
        b->onClick.AddPersistentListener([this] { ShowEditorPanel(); }, this);
    if (SimpleButton* b = switchButton.Get())
        b->onClick.AddPersistentListener([this] { OnSwitchPanel(); }, this);
    if (Engine::Button* b = saveButton.Get()) b->onClick.AddPersistentListener([this] { OnSave(); }, this);
    if (Engine::InputField* f = nameInputField.Get())
        f->onEndEdit.AddPersistentListener([this](const std::string& text) { OnEditName(text); }, this);
    BuildCells();
    // The event manager has to be initialised before an invoker is added to it, and this popup may
    // be the first to need it.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    auto* invoker = gameObject()->AddComponent<StringEventInvoker>();
    changeNameInvoker = invoker;
    EventManager::AddInvoker(StringEventName::ChangePlayerName, invoker);
}

// Hands this popup to ProfileMgr as its view again on each enabling, not just the first.
void ProfilePopup::OnEnable() {
    ProfileMgr::Instance()->UI(this);
}

// Undoes the AddInvoker of Awake, so the event manager is not left with the invoker of a destroyed
// popup. If Awake never ran, the ref is empty and there is nothing to remove.
void ProfilePopup::OnDestroy() {
    if (StringEventInvoker* invoker = changeNameInvoker.Get())
        EventManager::RemoveInvoker(StringEventName::ChangePlayerName, invoker);
}

// A missing config gives a null row pointer, which RemakeCells answers with an empty grid. The row
// pointers stay valid during the call because the shared config members keep their objects alive.
void ProfilePopup::BuildCells() {
    RemakeCells(avatarPanel.Get(), avatarItemList, avatarItemTemplate,
                avatarImageSO ? &avatarImageSO->avatarConfigList : nullptr, this,
                [](AvatarItem* cell, int id) { cell->AvatarId(id); });
    RemakeCells(framePanel.Get(), frameItemList, frameItemTemplate,
                frameImageSO ? &frameImageSO->frameConfigList : nullptr, this,
                [](FrameItem* cell, int id) { cell->FrameId(id); });
}

// The popup info is not used: what the popup shows comes from the managers in LoadData.
Engine::Routine ProfilePopup::PushRoutine(std::shared_ptr<const PopupInfo>) {
    return Show(this);
}

Engine::Routine ProfilePopup::PopRoutine() {
    return Hide(this);
}

// Static with the ref passed by value, so the coroutine frame holds its own Ref instead of a bare
// `this`. Hide is built the same way.
Engine::Routine ProfilePopup::Show(Engine::Ref<ProfilePopup> self) {
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(true);
    self->LoadData();
    if (Engine::Image* card = self->bg.Get()) {
        // Hide shrinks the card to zero, but a first opening finds it at full size; setting the
        // scale here makes both start alike.
        card->transform()->SetLocalScale(Engine::Vector3::Zero());
        Engine::Anim::Scale(card->gameObject(), Engine::Vector3::One(), 0.5f).SetEase(Engine::Ease::OutBack);
    }
    // Waits one frame, not the half second of the animation, so the routine ends while the card is
    // still growing.
    co_await Engine::NextFrame{};
}

Engine::Routine ProfilePopup::Hide(Engine::Ref<ProfilePopup> self) {
    if (Engine::Image* card = self->bg.Get())
        Engine::Anim::Scale(card->gameObject(), Engine::Vector3::Zero(), 0.5f).SetEase(Engine::Ease::InBack);
    // Matches the 0.5 second shrink above, and the extra frame lets its last step be shown before
    // the routine ends. A change to one duration needs the same change to the other.
    co_await Engine::WaitForSeconds{0.5f};
    co_await Engine::NextFrame{};
}

// Brings the whole popup back to the stored state: labels, name field, avatar tab, general panel
// and cell selection. Picks that were not saved are dropped here, because LoadCells selects the
// ids in use again.
void ProfilePopup::LoadData() {
    const UserData& user = UserDataMgr::Instance()->GetUserData();
    ProfileMgr* mgr = ProfileMgr::Instance();
    const ProfileData& profile = mgr->Data();
    SetText(nameText, ShownName(user.UserName));
    // UserID is optional, so its address is taken only when it holds a value; ShownId handles the
    // null.
    SetText(userIdText, ShownId(user.UserID ? &*user.UserID : nullptr));
    const Engine::DateTime created(user.CreatedDate, Engine::DateTime::Kind::Local);
    // Two digits, a slash and four digits take 8 bytes with the terminator, so 16 leave room.
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%04d", created.Month(), created.Year());
    SetText(dateCreateText, date);
    SetText(levelText, std::to_string(user.Level));
    if (Engine::InputField* field = nameInputField.Get()) field->SetText(user.UserName);
    // When no sprite is found for the country, the image keeps the one it has, which at first is
    // the fallback flag set by the layout.
    if (Engine::Image* flag = countryImage.Get())
        if (auto sprite = mgr->GetCountryImage(user.Country)) flag->sprite = sprite;
    SetText(firstTryWinText, StringUtility::StandardNumber(profile.firstTryWin));
    SetText(winText, StringUtility::StandardNumber(profile.numWin));
    SetText(fennosRemoveText, StringUtility::StandardNumber(profile.numFennosRemoved));
    UpdateAvatar();
    // ShowAvatarPanel does not set this flag itself. OnSwitchPanel flips it, so it has to agree
    // with the visible tab or the next press would show the same tab again.
    isShowingAvatarPanel = true;
    ShowAvatarPanel();
    ShowGeneralPanel();
    LoadCells();
    // The cells and the name field now equal the stored data, so there is nothing to save.
    UpdateSaveButton(false);
}

// Loads the cells from the profile and finds the selected ones again. Both selection refs are
// cleared first, so an earlier pick does not survive when no cell has the id in use.
void ProfilePopup::LoadCells() {
    ProfileData& profile = ProfileMgr::Instance()->Data();
    selectingAvatarItem = nullptr;
    for (const auto& ref : avatarItemList) {
        AvatarItem* cell = ref.Get();
        if (!cell) continue;
        const bool selected = cell->AvatarId() == profile.usingAvatarId;
        // A piece without an entry in the profile passes null, which the cell shows as locked.
        cell->LoadData(profile.GetAvatarData(cell->AvatarId()), selected);
        if (selected) selectingAvatarItem = cell;
    }
    selectingFrameItem = nullptr;
    for (const auto& ref : frameItemList) {
        FrameItem* cell = ref.Get();
        if (!cell) continue;
        const bool selected = cell->FrameId() == profile.usingFrameId;
        cell->LoadData(profile.GetFrameData(cell->FrameId()), selected);
        if (selected) selectingFrameItem = cell;
    }
}

void ProfilePopup::UpdateAvatar() {
    const ProfileData& profile = ProfileMgr::Instance()->Data();
    if (Engine::Image* image = avatarImage.Get(); image && avatarImageSO)
        image->sprite = avatarImageSO->GetAvatarSprite(profile.usingAvatarId);
    if (Engine::Image* frame = avatarFrame.Get(); frame && frameImageSO)
        frame->sprite = frameImageSO->GetFrameSprite(profile.usingFrameId);
}

// With no cell selected this falls back to the id in use, so CheckDifferentState and OnSave see no
// change of avatar. That happens when the stored id has no cell in the grid. SelectedFrameId
// follows the same rule.
int ProfilePopup::SelectedAvatarId() const {
    const AvatarItem* cell = selectingAvatarItem.Get();
    return cell ? cell->AvatarId() : ProfileMgr::Instance()->Data().usingAvatarId;
}

int ProfilePopup::SelectedFrameId() const {
    const FrameItem* cell = selectingFrameItem.Get();
    return cell ? cell->FrameId() : ProfileMgr::Instance()->Data().usingFrameId;
}

// Without a field this gives an empty string, which OnSave does not take as a new name.
std::string ProfilePopup::FieldText() const {
    const Engine::InputField* field = nameInputField.Get();
    return field ? field->text() : std::string();
}

// Moves the selection to `item`, which has already marked itself in its OnClick. A second click on
// the selected cell returns at once; without that test the next line would clear the mark the cell
// has just set.
void ProfilePopup::OnSelectAvatar(AvatarItem* item) {
    if (!item || item == selectingAvatarItem.Get()) return;
    if (AvatarItem* previous = selectingAvatarItem.Get()) previous->SetSelected(false);
    selectingAvatarItem = item;
    // Runs after the ref has moved, since it reads the selected id through that ref.
    CheckDifferentState();
    // The frame cells now preview the picked avatar. The profile itself stays unchanged until
    // OnSave.
    for (const auto& cell : frameItemList)
        if (cell) cell->ShowAvatar(item->AvatarId());
}

// The counterpart of OnSelectAvatar: the frame selection moves and the avatar cells preview the
// picked frame.
void ProfilePopup::OnSelectFrame(FrameItem* item) {
    if (!item || item == selectingFrameItem.Get()) return;
    if (FrameItem* previous = selectingFrameItem.Get()) previous->SetSelected(false);
    selectingFrameItem = item;
    CheckDifferentState();
    for (const auto& cell : avatarItemList)
        if (cell) cell->ShowFrame(item->FrameId());
}

// Lights Save when a picked id or the name field differs from what is stored. With avatar 1 in
// use, picking 3 turns it on; going back to 1 turns it off again, provided the frame and the name
// match too.
void ProfilePopup::CheckDifferentState() {
    const ProfileData& profile = ProfileMgr::Instance()->Data();
    if (SelectedAvatarId() == profile.usingAvatarId && SelectedFrameId() == profile.usingFrameId)
        UpdateSaveButton(FieldText() != UserDataMgr::Instance()->GetUserData().UserName);
    else
        UpdateSaveButton(true);
}

// Sets the click state and the look together. The colour is written to the button and also
// straight to its graphic, so the tint changes in this call; off means half grey at 0.8 opacity.
void ProfilePopup::UpdateSaveButton(bool enabled) {
    Engine::Button* button = saveButton.Get();
    if (!button) return;
    button->SetEnabled(enabled);
    button->normalColor = enabled ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (Engine::Graphic* graphic = button->targetGraphic.Get()) graphic->tint = button->normalColor;
    if (auto* group = button->GetComponent<Engine::CanvasGroup>()) group->alpha = enabled ? 1.0f : 0.8f;
}

// Stores the picks and then the name. Both ids are read before the profile is changed, because the
// Selected functions may fall back to the profile's own values.
void ProfilePopup::OnSave() {
    ProfileMgr* mgr = ProfileMgr::Instance();
    ProfileData& profile = mgr->Data();
    const int avatarId = SelectedAvatarId();
    const int frameId = SelectedFrameId();
    // When both ids changed, this branch stores the two together, so the data is saved and the
    // avatar update is called once instead of twice. The branch below covers a change of frame
    // alone.
    if (avatarId != profile.usingAvatarId) {
        profile.usingAvatarId = avatarId;
        if (frameId != profile.usingFrameId) profile.usingFrameId = frameId;
        mgr->SaveData();
        // Called after the ids are in the profile, since a widget such as Avatar reads them from
        // there when it refreshes.
        mgr->CallUpdateAvatar();
        UpdateAvatar();
    } else if (frameId != profile.usingFrameId) {
        profile.usingFrameId = frameId;
        mgr->SaveData();
        mgr->CallUpdateAvatar();
        UpdateAvatar();
    }
    const std::string name = FieldText();
    // An empty field counts as no new name, even though it differs from the stored one and lights
    // Save.
    if (name != UserDataMgr::Instance()->GetUserData().UserName && !name.empty()) {
        // The name is not stored here: the event carries it, and the label then shows what
        // UserDataMgr holds once the call returns.
        if (StringEventInvoker* invoker = changeNameInvoker.Get()) invoker->CallEvent(name);
        SetText(nameText, UserDataMgr::Instance()->GetUserData().UserName);
    }
    ShowGeneralPanel();
}

void ProfilePopup::OnEditName(const std::string&) {
    CheckDifferentState();
}

// Besides swapping the panels this clears the flag that OnClickClose reads. The edit button is
// switched separately because the layout puts it on the card, not inside the general panel.
void ProfilePopup::ShowGeneralPanel() {
    isInEditMode = false;
    SetActive(editorPanel.Get(), false);
    SetActive(generalPanel.Get(), true);
    if (auto* b = editButton.Get()) b->gameObject()->SetActive(true);
}

void ProfilePopup::ShowEditorPanel() {
    isInEditMode = true;
    SetActive(generalPanel.Get(), false);
    SetActive(editorPanel.Get(), true);
    if (auto* b = editButton.Get()) b->gameObject()->SetActive(false);
}

// In the editor the close button goes back to the general panel; a second press then closes the
// popup.
void ProfilePopup::OnClickClose() {
    if (isInEditMode)
        ShowGeneralPanel();
    else
        Close();
}

void ProfilePopup::OnSwitchPanel() {
    isShowingAvatarPanel = !isShowingAvatarPanel;
    if (isShowingAvatarPanel)
        ShowAvatarPanel();
    else
        ShowFramePanel();
}

// Slides the avatar grid in from the left and the frame grid out to the right. The x values belong
// to the layout's masked area, 860 wide: a grid of the same width centred at 430 fills it, and at
// 1350 its left edge is at 920, past the right border.
void ProfilePopup::ShowAvatarPanel() {
    if (Engine::Label* l = frameLabel.Get()) l->color = normalColor;
    if (Engine::Label* l = avatarLabel.Get()) l->color = selectedColor;
    // The marker's target is read from the label's position, so moving a tab label in the layout
    // moves the marker with it.
    if (Engine::Image* marker = panelSelectedImage.Get(); marker && avatarLabel)
        Engine::Motion::LocalMoveX(marker->transform(), avatarLabel->transform()->localPosition().x, 0.25f)
            .Ease(Engine::Ease::OutBack);
    Engine::Transform* avatars = avatarPanel.Get();
    Engine::Transform* frames = framePanel.Get();
    // Running slides are killed before new ones start, so a quick second press does not leave two
    // motions pulling one grid to different places.
    if (avatars) Engine::Motion::Kill(avatars);
    if (frames) Engine::Motion::Kill(frames);
    // Activated before its slide starts, since the last switch may have left the grid inactive.
    if (avatars) avatars->gameObject()->SetActive(true);
    if (frames) {
        // The callback runs half a second later, when the grid may already be destroyed; it holds
        // a Ref and tests it instead of keeping the raw pointer.
        Engine::Ref<Engine::Transform> hide = frames;
        Engine::Motion::LocalMoveX(frames, 1350, 0.5f).OnComplete([hide] {
            if (Engine::Transform* t = hide.Get()) t->gameObject()->SetActive(false);
        });
    }
    // Starts 0.25 seconds after the other grid begins to leave and arrives at 0.75, so the two
    // overlap only for part of the way.
    if (avatars) Engine::Motion::LocalMoveX(avatars, 430, 0.5f).Delay(0.25f).Ease(Engine::Ease::OutBack);
}

// The reverse of ShowAvatarPanel. The avatar grid leaves to the left: centred at -450 with a half
// width of 430, its right edge is at -20, just outside the mask.
void ProfilePopup::ShowFramePanel() {
    if (Engine::Label* l = frameLabel.Get()) l->color = selectedColor;
    if (Engine::Label* l = avatarLabel.Get()) l->color = normalColor;
    if (Engine::Image* marker = panelSelectedImage.Get(); marker && frameLabel)
        Engine::Motion::LocalMoveX(marker->transform(), frameLabel->transform()->localPosition().x, 0.25f)
            .Ease(Engine::Ease::OutBack);
    Engine::Transform* avatars = avatarPanel.Get();
    Engine::Transform* frames = framePanel.Get();
    if (avatars) Engine::Motion::Kill(avatars);
    if (frames) Engine::Motion::Kill(frames);
    if (avatars) {
        Engine::Ref<Engine::Transform> hide = avatars;
        Engine::Motion::LocalMoveX(avatars, -450, 0.5f).OnComplete([hide] {
            if (Engine::Transform* t = hide.Get()) t->gameObject()->SetActive(false);
        });
    }
    if (frames) {
        Engine::Motion::LocalMoveX(frames, 430, 0.5f).Delay(0.25f).Ease(Engine::Ease::OutBack);
        frames->gameObject()->SetActive(true);
    }
}

void ProfilePopup::UpdateAvatarItem(int id) {
    ProfileData& profile = ProfileMgr::Instance()->Data();
    for (size_t i = 0; i < avatarItemList.size(); ++i) {
        AvatarItem* cell = avatarItemList[i].Get();
        if (!cell || cell->AvatarId() != id) continue;
        cell->LoadData(i < profile.avatarList.size() ? &profile.avatarList[i] : nullptr, false);
    }
}

void ProfilePopup::UpdateFrameItem(int id) {
    ProfileData& profile = ProfileMgr::Instance()->Data();
    for (size_t i = 0; i < frameItemList.size(); ++i) {
        FrameItem* cell = frameItemList[i].Get();
        if (!cell || cell->FrameId() != id) continue;
        cell->LoadData(i < profile.frameList.size() ? &profile.frameList[i] : nullptr, false);
    }
}
