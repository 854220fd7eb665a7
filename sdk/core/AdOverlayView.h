#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Label;
}  // namespace Engine

namespace Sdk {

// The ad stand-ins' presence on the desktop: an overlay canvas above every screen that draws the
// full-screen ad on show (with the rewarded countdown and a close button) and the banner strip at
// the bottom, from the shared overlay state each frame. It also tells the second ad SDK when the
// application goes to the background and comes back, as the platform would; a pause that a
// full-screen ad brought is not one.
class AdOverlayView : public Engine::Behaviour {
public:
    static constexpr int SortingOrder = 32000;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The visible parts, for tests and the screenshot check.
    Engine::GameObject* FullScreenPanel() const { return panel_.Get(); }
    Engine::Label* Title() const { return title_.Get(); }
    Engine::Label* Countdown() const { return countdown_.Get(); }
    Engine::Button* CloseButton() const { return close_.Get(); }
    Engine::GameObject* BannerStrip() const { return strip_.Get(); }
    Engine::Label* BannerLabel() const { return stripLabel_.Get(); }

private:
    Engine::Ref<Engine::GameObject> panel_;
    // The full-screen ad's own sorting: above the template's popups, which sort on a layer of
    // their own above the default one.
    Engine::Ref<Engine::Canvas> panelCanvas_;
    Engine::Ref<Engine::Label> title_;
    Engine::Ref<Engine::Label> countdown_;
    Engine::Ref<Engine::Button> close_;
    Engine::Ref<Engine::GameObject> strip_;
    Engine::Ref<Engine::Label> stripLabel_;
    Engine::Ref<Engine::GameObject> mrec_;
    bool pausedByAd_ = false;
    unsigned stripsAt_ = 0;
    bool stripsKnown_ = false;
};

}  // namespace Sdk
