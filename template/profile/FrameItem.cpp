/*
 * Mirrors the avatar cell with the roles swapped: the cell's own picture is the frame, and
 * ShowAvatar changes the avatar inside it without touching the lock or the marks.
 */
#include "template/profile/FrameItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/ProfileMgr.h"

void FrameItem::LoadData(const FrameData* entry, bool selected) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (entry)
        if (Engine::Image* i = icon.Get(); i && mgr->frameImageSO)
            if (auto sprite = mgr->frameImageSO->GetFrameSprite(frameId)) i->sprite = sprite;
    ShowEntry(entry != nullptr, entry && entry->IsUnlock, selected);
    // Starts from the stored avatar; ProfilePopup::OnSelectAvatar calls ShowAvatar again when
    // another one is picked.
    ShowAvatar(mgr->Data().usingAvatarId);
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
