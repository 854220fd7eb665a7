#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}
namespace Vantix::Tools::UI {
class SimpleButton;
}
class ProfilePopup;
struct FrameData;

// One frame cell of the profile editor: the frame around the avatar chosen in the editor, a lock
// when it is not owned, and the selection marks.
class FrameItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> avatarIcon;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::Image> selectedImage;
    Engine::Ref<Engine::Image> selectedBg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btn;
    Engine::Ref<ProfilePopup> ui;

    int FrameId() const { return frameId; }
    void FrameId(int id) { frameId = id; }

    void Awake() override;
    void SetDelegate(ProfilePopup* popup);
    // `entry` is the profile's entry for this frame, or null when it owns none.
    void LoadData(const FrameData* entry, bool selected);
    void SetSelected(bool selected);
    // Shows the avatar `avatarId` inside this frame.
    void ShowAvatar(int avatarId);
    void OnClick();

private:
    int frameId = 0;
};
