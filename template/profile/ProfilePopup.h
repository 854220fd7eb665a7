/*
 * Declares the popup as both a BasePopup, which is pushed and popped, and a ProfileView, which it
 * hands to ProfileMgr. The public refs are filled by the layout builder and have to be set before
 * Awake, which attaches listeners and builds the cells from them. The selection refs hold what the
 * player has picked but not saved, while the ids in use stay in ProfileMgr.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/popups/BasePopup.h"
#include "template/records/stored/ProfileMgr.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class Label;
class Template;
class Transform;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class AvatarImageSO;
class AvatarItem;
class FrameImageSO;
class FrameItem;
class StringEventInvoker;

// The template's profile popup: the player's avatar in its frame, name, id, start date, level,
// country flag and play statistics, and an editor for the avatar, the frame and the name.
class ProfilePopup : public BasePopup, public ProfileView {
public:
    // Counted in characters, not bytes; a longer name is cut two short of this before the dots are
    // added.
    static constexpr int MAX_NAME_LENGTH = 18;
    static constexpr int MAX_ID_LENGTH = 6;

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> closeButton;
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::Image> avatarFrame;
    Engine::Ref<Engine::Image> countryImage;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> userIdText;
    Engine::Ref<Engine::Label> dateCreateText;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> firstTryWinText;
    Engine::Ref<Engine::Label> winText;
    Engine::Ref<Engine::Label> fennosRemoveText;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> editButton;
    Engine::Ref<Engine::GameObject> generalPanel;
    Engine::Ref<Engine::GameObject> editorPanel;
    Engine::Ref<Engine::Transform> avatarPanel;
    Engine::Ref<Engine::Transform> framePanel;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> switchButton;
    Engine::Ref<Engine::Image> panelSelectedImage;
    Engine::Ref<Engine::Label> avatarLabel;
    Engine::Ref<Engine::Label> frameLabel;
    Engine::Ref<Engine::Button> saveButton;
    Engine::Ref<Engine::InputField> nameInputField;
    // The text colours of the open tab and the other one; the layout replaces both defaults.
    Engine::Color selectedColor = Engine::Color::White();
    Engine::Color normalColor = Engine::Color::Black();
    // Plain pointers that the popup does not delete. When one is null, its grid stays empty.
    const Engine::Template* avatarItemTemplate = nullptr;
    const Engine::Template* frameItemTemplate = nullptr;
    // Shared config: its rows decide which cells exist and in what order, and it supplies the
    // large avatar and frame sprites.
    std::shared_ptr<const AvatarImageSO> avatarImageSO;
    std::shared_ptr<const FrameImageSO> frameImageSO;

    // Decides whether the close button leaves the editor or closes the popup.
    bool isInEditMode = false;
    // Must match the visible tab, because OnSwitchPanel flips it to choose the next one.
    bool isShowingAvatarPanel = true;
    std::vector<Engine::Ref<AvatarItem>> avatarItemList;
    std::vector<Engine::Ref<FrameItem>> frameItemList;
    // The picked cells, empty when no cell has the id in use; read them through SelectedAvatarId
    // and SelectedFrameId, which cover that case.
    Engine::Ref<AvatarItem> selectingAvatarItem;
    Engine::Ref<FrameItem> selectingFrameItem;
    // The invoker component added in Awake, kept so that OnDestroy can take it out of the event
    // manager.
    Engine::Ref<StringEventInvoker> changeNameInvoker;

    // The name as the general panel shows it: past 18 characters, its first 16 and "...".
    static std::string ShownName(const std::string& name);
    // "ID: " and the first 6 characters of the id, or what there is of it.
    static std::string ShownId(const std::string* userId);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;

    // Discards unsaved picks and shows the stored data again.
    void LoadData() override;
    void UpdateAvatar();
    void OnSelectAvatar(AvatarItem* item);
    void OnSelectFrame(FrameItem* item);
    // To be called after a change of pick or name, so that Save follows it.
    void CheckDifferentState();
    void UpdateSaveButton(bool enabled);
    void OnSave();
    void OnEditName(const std::string& text);
    void ShowGeneralPanel();
    void ShowEditorPanel();
    void OnClickClose();
    void OnSwitchPanel();
    void ShowAvatarPanel();
    void ShowFramePanel();
    void UpdateAvatarItem(int id);
    void UpdateFrameItem(int id);

private:
    void BuildCells();
    void LoadCells();
    int SelectedAvatarId() const;
    int SelectedFrameId() const;
    std::string FieldText() const;
    static Engine::Routine Show(Engine::Ref<ProfilePopup> self);
    static Engine::Routine Hide(Engine::Ref<ProfilePopup> self);
};
