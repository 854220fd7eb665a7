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
struct AvatarData;

// One avatar cell of the profile editor: the avatar inside the frame chosen in the editor, a lock
// when it is not owned, and the selection marks.
class AvatarItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> frameIcon;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::Image> selectedImage;
    Engine::Ref<Engine::Image> selectedBg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btn;
    Engine::Ref<ProfilePopup> ui;

    int AvatarId() const { return avatarId; }
    void AvatarId(int id) { avatarId = id; }

    void Awake() override;
    void SetDelegate(ProfilePopup* popup);
    // `entry` is the profile's entry for this avatar, or null when it owns none.
    void LoadData(const AvatarData* entry, bool selected);
    void SetSelected(bool selected);
    // Shows this avatar inside the frame `frameId`.
    void ShowFrame(int frameId);
    void OnClick();

private:
    int avatarId = 0;
};
