#pragma once

#include <tuple>
#include <vector>

#include "template/records/stored/JsonRecord.h"

// One owned avatar of the profile.
struct AvatarData {
    int Id = 0;
    bool IsUnlock = false;

    AvatarData() = default;
    AvatarData(int id, bool unlocked) : Id(id), IsUnlock(unlocked) {}

    static constexpr auto Fields() {
        return std::tuple{JsonRecord::Field("Id", &AvatarData::Id),
                          JsonRecord::Field("IsUnlock", &AvatarData::IsUnlock)};
    }
};

// One owned frame of the profile.
struct FrameData {
    int Id = 0;
    bool IsUnlock = false;

    FrameData() = default;
    FrameData(int id, bool unlocked) : Id(id), IsUnlock(unlocked) {}

    static constexpr auto Fields() {
        return std::tuple{JsonRecord::Field("Id", &FrameData::Id),
                          JsonRecord::Field("IsUnlock", &FrameData::IsUnlock)};
    }
};

// The template's stored profile, under "PROFILE_DATA": owned avatars and frames, the ones in use,
// and the play statistics the end of a game reports. The plain record has empty lists; a new
// player's comes from ProfileMgr::InitData.
struct ProfileData {
    std::vector<AvatarData> avatarList;
    std::vector<FrameData> frameList;
    int usingAvatarId = 1;
    int usingFrameId = 1;
    int firstTryWin = 0;
    int numWin = 0;
    int numFennosRemoved = 0;

    // Marks the first entry with the id unlocked, or adds an unlocked one.
    void UnlockAvatar(int id);
    void UnlockFrame(int id);
    // The first entry with the id; null (and a warning, for avatars) when there is none. Valid
    // until the list next changes.
    AvatarData* GetAvatarData(int id);
    FrameData* GetFrameData(int id);

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("avatarList", &ProfileData::avatarList),
                          Field("frameList", &ProfileData::frameList),
                          Field("usingAvatarId", &ProfileData::usingAvatarId),
                          Field("usingFrameId", &ProfileData::usingFrameId),
                          Field("firstTryWin", &ProfileData::firstTryWin),
                          Field("numWin", &ProfileData::numWin),
                          Field("numFennosRemoved", &ProfileData::numFennosRemoved)};
    }
};
