/*
 * Searches the avatar and frame lists by id from the front; unlocking adds an entry when the id
 * has none.
 */
#include "template/records/stored/ProfileData.h"

#include "engine/base/Log.h"

void ProfileData::UnlockAvatar(int id) {
    for (AvatarData& a : avatarList)
        if (a.Id == id) {
            a.IsUnlock = true;
            return;
        }
    // Reached when no entry matched: unlocking id 7 twice adds one entry, then sets its flag
    // again.
    avatarList.emplace_back(id, true);
}

void ProfileData::UnlockFrame(int id) {
    for (FrameData& f : frameList)
        if (f.Id == id) {
            f.IsUnlock = true;
            return;
        }
    frameList.emplace_back(id, true);
}

AvatarData* ProfileData::GetAvatarData(int id) {
    for (AvatarData& a : avatarList)
        if (a.Id == id) return &a;
    Engine::Debug::LogWarning(Engine::Format("GetAvatarData error{0}", id));
    return nullptr;
}

FrameData* ProfileData::GetFrameData(int id) {
    for (FrameData& f : frameList)
        if (f.Id == id) return &f;
    return nullptr;
}
