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

// What the profile editor's avatar and frame cells share: the icon, a lock when the piece is not
// owned, the selection marks and the button that picks it.
class ProfileItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::Image> selectedImage;
    Engine::Ref<Engine::Image> selectedBg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btn;
    Engine::Ref<ProfilePopup> ui;

    void Awake() override;
    void SetDelegate(ProfilePopup* popup);
    void SetSelected(bool selected);
    virtual void OnClick() = 0;

protected:
    // The lock and selection marks for the profile's entry: `owned` when it has one, `unlocked` its
    // state then.
    void ShowEntry(bool owned, bool unlocked, bool selected);
};
