#pragma once

#include "template/profile/ProfileItem.h"

struct FrameData;

// One frame cell of the profile editor: the frame around the avatar chosen in the editor, a lock
// when it is not owned, and the selection marks.
class FrameItem : public ProfileItem {
public:
    Engine::Ref<Engine::Image> avatarIcon;

    int FrameId() const { return frameId; }
    void FrameId(int id) { frameId = id; }

    // `entry` is the profile's entry for this frame, or null when it owns none.
    void LoadData(const FrameData* entry, bool selected);
    // Shows the avatar `avatarId` inside this frame.
    void ShowAvatar(int avatarId);
    void OnClick() override;

private:
    int frameId = 0;
};
