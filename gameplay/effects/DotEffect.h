#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "gameplay/interfaces/IDotEffect.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

// The dot of a challenge point and the ring that pulses out of it.
class DotEffect : public Engine::Behaviour, public IDotEffect {
public:
    Engine::Ref<Engine::SpriteRenderer> dot;
    Engine::Ref<Engine::Transform> circleTrans;
    Engine::Ref<Engine::SpriteRenderer> circleRender;
    Engine::Motion::Sequence effectTween;
    // The ring's scale and alpha when it was last stopped.
    float localScale = 0;
    float currentAlpha = 0;

    // Endless pulse: scale 0 -> 1 and alpha 1 -> 0 together over 1.5 s, restarting.
    void PlayEffect() override;
    // The ring runs out at the speed it had.
    void StopEffect() override;
    void ClearEffect() override;
    void ClearDot() override;
    // The ring keeps its own alpha.
    void SetDotColor(Engine::Color color) override;

    void OnDestroy() override;

    // Builds a dot and an idle ring under a point object.
    static DotEffect* Create(Engine::GameObject* pointObject);
    // Makes Create the installer that level templates use for points with an effect.
    static void InstallForLevels();

private:
    void StopTween();
};

}  // namespace Ostrel::Core
