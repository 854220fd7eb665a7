#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Anim.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

// The overlay that covers the screen with a closing mask and an icon while a template scene
// changes. The popup stack waits transtiontionTime when it loads a scene with a transition.
class SceneTransition : public Engine::Behaviour {
public:
    static constexpr float kDefaultTime = 0.5f;

    float transtiontionTime = kDefaultTime;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Transform> mask;
    Engine::Ref<Engine::Transform> icon;
    Engine::Anim::Sequence sequence;

    // The newest overlay, until that one is destroyed.
    static SceneTransition* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Covers the screen, then runs the callback; nothing when the overlay is already shown.
    void ShowTransition(std::function<void()> callback);
    // Uncovers the screen, runs the callback and hides the overlay; nothing when it is not shown.
    void HideTransition(std::function<void()> callback);
    void ShowTransition() {}
    void Hide() {}

private:
    bool Shown() const;
};
