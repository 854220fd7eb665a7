#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}

// The template shop's own card of the free box; apart from the game's shop screen of the same name.
namespace TemplateShop {

class ShopBox : public Engine::Behaviour {
public:
    static constexpr float INFO_TIME = 1;
    // What a taken box gives: a little gold, flown to the top bar.
    static constexpr int FREE_BOX_GOLD = 50;

    Engine::Ref<Engine::GameObject> infoPanel;
    Engine::Ref<Engine::Label> prepareTimeText;
    Engine::Ref<Engine::GameObject> adsIcon;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Animator> boxImg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> openButton;

    void Awake() override;
    void Start() override;

    void UpdateLocalize();
    void OpenBox();
    void ShowInfo();
    void UpdateTimeLabel();
    void ShowClaimImage();
    void HideClaimImage();
    // The claim state of the free box as the manager has it now.
    void ShowState(bool ready);
};

}  // namespace TemplateShop
