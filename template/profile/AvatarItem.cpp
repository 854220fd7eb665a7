#include "template/profile/AvatarItem.h"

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

void AvatarItem::Awake() {
    if (auto* button = btn.Get()) button->onClick.AddPersistentListener([this] { OnClick(); }, this);
}

void AvatarItem::SetDelegate(ProfilePopup* popup) {
    ui = popup;
}

void AvatarItem::LoadData(const AvatarData* entry, bool selected) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (entry) {
        if (Engine::Image* i = icon.Get(); i && mgr->avatarImageSO)
            if (auto sprite = mgr->avatarImageSO->GetAvatarSprite(avatarId)) i->sprite = sprite;
        SetSelected(selected);
        Show(lockImage, !entry->IsUnlock);
    } else {
        Show(lockImage, true);
    }
    ShowFrame(mgr->Data().usingFrameId);
}

void AvatarItem::SetSelected(bool selected) {
    Show(selectedImage, selected);
    Show(selectedBg, selected);
}

void AvatarItem::ShowFrame(int frameId) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (Engine::Image* f = frameIcon.Get(); f && mgr->frameImageSO)
        if (auto sprite = mgr->frameImageSO->GetFrameSprite(frameId)) f->sprite = sprite;
}

void AvatarItem::OnClick() {
    SetSelected(true);
    if (ProfilePopup* popup = ui.Get()) popup->OnSelectAvatar(this);
}
