/*
 * Fills one grid cell and reports its clicks: LoadData sets the picture, lock, marks and frame
 * from the profile, and ShowFrame swaps that frame alone while the player tries others.
 */
#include "template/profile/AvatarItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/ProfileMgr.h"

void AvatarItem::LoadData(const AvatarData* entry, bool selected) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (entry)
        if (Engine::Image* i = icon.Get(); i && mgr->avatarImageSO)
            if (auto sprite = mgr->avatarImageSO->GetAvatarSprite(avatarId)) i->sprite = sprite;
    ShowEntry(entry != nullptr, entry && entry->IsUnlock, selected);
    ShowFrame(mgr->Data().usingFrameId);
}

void AvatarItem::ShowFrame(int frameId) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (Engine::Image* f = frameIcon.Get(); f && mgr->frameImageSO)
        if (auto sprite = mgr->frameImageSO->GetFrameSprite(frameId)) f->sprite = sprite;
}

void AvatarItem::OnClick() {
    // The mark goes on first; the popup then clears the mark of the cell picked before.
    SetSelected(true);
    if (ProfilePopup* popup = ui.Get()) popup->OnSelectAvatar(this);
}
