/*
 * Plays a click burst that is hidden afterwards rather than destroyed. Setup places it, starts the
 * animation and schedules Disable; calling Setup again while it shows restarts both the animation
 * and the countdown.
 */
#include "screens/shop/ParticleClick.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Ostrel::UI {

void ParticleClick::Setup(Engine::Vector2 anchoredPosition) {
    if (Engine::RectTransform* rect = thisRect.Get()) rect->SetAnchoredPosition(anchoredPosition);
    gameObject()->SetActive(true);
    if (Engine::GameObject* burst = particle.Get()) {
        burst->SetActive(true);
        // The burst grows and fades over its time on screen.
        Engine::Motion::KillOn(burst);
        Engine::Transform* t = burst->transform();
        // Scale and alpha are set back each time, since an earlier run leaves them at 1.4 and 0.
        t->SetLocalScale(Engine::Vector3::One() * 0.4f);
        Engine::Motion::Scale(t, 1.4f, timeDelay).Ease(Engine::Ease::OutCubic);
        if (auto* image = burst->GetComponent<Engine::Image>()) {
            image->SetAlpha(1);
            Engine::Motion::Tween(Engine::UITweens::GraphicAlpha(image, 0, timeDelay))
                .Ease(Engine::Ease::InQuad);
        }
    }
    // Drops the countdown of an earlier Setup: with a 1 s delay, a second click at 0.6 s would
    // otherwise vanish after 0.4 s.
    CancelInvoke("Disable");
    Invoke("Disable", timeDelay, [this] { Disable(); });
}

void ParticleClick::Disable() {
    if (Engine::GameObject* burst = particle.Get()) burst->SetActive(false);
    gameObject()->SetActive(false);
}

void ParticleClick::Despawn() {
    if (!gameObject()->activeSelf()) return;
    CancelInvoke();
    Disable();
}

}  // namespace Ostrel::UI
