#include "template/profile/FrameItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/buttons/SimpleButton.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/ProfileMgr.h"

namespace {
void Show(const Engine::Ref<Engine::Image>& image, bool on) {
    if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(on);
}
}  // namespace

void FrameItem::Awake() {
    if (auto* button = btn.Get()) button->onClick.AddPersistentListener([this] { OnClick(); }, this);
}

void FrameItem::SetDelegate(ProfilePopup* popup) {
    ui = popup;
}

void FrameItem::LoadData(const FrameData* entry, bool selected) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (entry) {
        if (Engine::Image* i = icon.Get(); i && mgr->frameImageSO)
            if (auto sprite = mgr->frameImageSO->GetFrameSprite(frameId)) i->sprite = sprite;
        SetSelected(selected);
        Show(lockImage, !entry->IsUnlock);
    } else {
        Show(lockImage, true);
    }
    ShowAvatar(mgr->Data().usingAvatarId);
}

void FrameItem::SetSelected(bool selected) {
    Show(selectedImage, selected);
    Show(selectedBg, selected);
}

void FrameItem::ShowAvatar(int avatarId) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (Engine::Image* a = avatarIcon.Get(); a && mgr->avatarImageSO)
        if (auto sprite = mgr->avatarImageSO->GetAvatarSprite(avatarId)) a->sprite = sprite;
}

void FrameItem::OnClick() {
    SetSelected(true);
    if (ProfilePopup* popup = ui.Get()) popup->OnSelectFrame(this);
}
