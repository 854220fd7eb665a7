#pragma once

#include "template/profile/ProfileItem.h"

struct AvatarData;

// One avatar cell of the profile editor: the avatar inside the frame chosen in the editor, a lock
// when it is not owned, and the selection marks.
class AvatarItem : public ProfileItem {
public:
    Engine::Ref<Engine::Image> frameIcon;

    int AvatarId() const { return avatarId; }
    void AvatarId(int id) { avatarId = id; }

    // `entry` is the profile's entry for this avatar, or null when it owns none.
    void LoadData(const AvatarData* entry, bool selected);
    // Shows this avatar inside the frame `frameId`.
    void ShowFrame(int frameId);
    void OnClick() override;

private:
    int avatarId = 0;
};
