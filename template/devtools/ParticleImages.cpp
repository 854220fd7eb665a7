/*
 * Steps the particle system by hand, then mirrors its particles onto a pool of UI images matched
 * by index. The pool grows to the largest particle count met so far and never shrinks: images
 * without a particle are deactivated and used again later. Simulation comes before the copy, so
 * the images show the state of this frame.
 */
#include "template/devtools/ParticleImages.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

void ParticleImages::Update() {
    Engine::ParticleSystem* ps = system.Get();
    if (!ps) return;
    if (ps->isPlaying()) {
        ps->Simulate(ps->useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
        // Its own update is off, so the end of a burst is marked here.
        if (!ps->isEmitting() && ps->particleCount() == 0) ps->Stop(false);
    }
    const auto& particles = ps->particles();
    while (images_.size() < particles.size()) {
        Engine::Image* image =
            Engine::UI::NewImage("Particle", transform(), {1, 1}, Engine::Color::White(), sprite);
        image->raycastTarget = false;
        images_.emplace_back(image);
    }
    for (size_t i = 0; i < images_.size(); ++i) {
        Engine::Image* image = images_[i].Get();
        if (!image) continue;
        const bool live = i < particles.size();
        if (image->gameObject()->activeSelf() != live) image->gameObject()->SetActive(live);
        if (!live) continue;
        const auto& p = particles[i];
        Engine::RectTransform* rt = image->rectTransform();
        rt->SetAnchoredPosition({p.position.x, p.position.y});
        rt->SetSizeDelta({p.size, p.size});
        Engine::Color c = p.color;
        // Fades in step with age: with half the start lifetime left, half of the particle's own
        // alpha remains.
        c.a *= p.remainingLifetime / p.startLifetime;
        image->color = c;
    }
}
