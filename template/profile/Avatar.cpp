/*
 * Copies the sprites for the avatar id and frame id in use from ProfileMgr into the widget's two
 * images, skipping a part whose image or config is missing; nothing is cached between calls.
 */
#include "template/profile/Avatar.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/ProfileMgr.h"

void Avatar::UpdateAvatar() {
    ProfileMgr* mgr = ProfileMgr::Instance();
    if (Engine::Image* image = avatarImage.Get(); image && mgr->avatarImageSO)
        image->sprite = mgr->avatarImageSO->GetAvatarSprite(mgr->Data().usingAvatarId);
    if (Engine::Image* frame = avatarFrame.Get(); frame && mgr->frameImageSO)
        frame->sprite = mgr->frameImageSO->GetFrameSprite(mgr->Data().usingFrameId);
}
