/*
 * Plays the cover and uncover animations of a full-screen overlay, using the canvas's enabled flag
 * as the shown state. Showing enables the canvas first and hiding disables it last, so a second
 * show, or a hide without a show, returns at once and drops its callback.
 */
#include "framework/popups/SceneTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace {

Engine::Ref<SceneTransition>& Current() {
    static Engine::Ref<SceneTransition> current;
    return current;
}

// Angles read back in [0, 360); the turns here are short ones either side of 0.
float SignedAngle(float degrees) {
    // A mask at -55 reads back as 305 and gives 305 - 360 = -55 again; an angle up to 180 is kept.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

SceneTransition* SceneTransition::Instance() {
    return Current().Get();
}

void SceneTransition::Awake() {
    Current() = this;
}

void SceneTransition::OnDestroy() {
    // An older overlay going away leaves the newer one in place.
    if (Current().Get() == this) Current().Reset();
}

bool SceneTransition::Shown() const {
    const Engine::Canvas* c = canvas.Get();
    return c && c->enabled();
}

void SceneTransition::ShowTransition(std::function<void()> callback) {
    Engine::Canvas* c = canvas.Get();
    if (!c || c->enabled()) return;
    c->SetEnabled(true);
    sequence = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    Engine::Ref<Engine::Transform> iconRef = icon;
    sequence.AppendDelay(0.2f).AppendCallback([iconRef] {
        if (Engine::Transform* i = iconRef.Get()) i->gameObject()->SetActive(true);
    });
    if (Engine::Transform* m = mask.Get()) {
        m->SetLocalScale({3, 3, 0});
        m->SetEulerAngles({0, 0, -55});
        sequence.Insert(0, Engine::Anim::Rotate(m->gameObject(), {0, 0, 0}, 0.2f)
                               .SetFrom(Engine::Vector3{0, 0, -55})
                               .SetEase(Engine::Ease::Linear));
        sequence.Insert(0,
                        Engine::Anim::Scale(m->gameObject(), {0, 0, 0}, 0.26f).SetEase(Engine::Ease::Linear));
    }
    if (Engine::Transform* i = icon.Get()) {
        i->SetLocalScale({0, 0, 0});
        // The icon starts when the mask's turn ends and finishes at 0.2 + 0.3 = 0.5 s, which
        // matches kDefaultTime.
        sequence.Insert(0.2f,
                        Engine::Anim::Scale(i->gameObject(), {1, 1, 1}, 0.3f).SetEase(Engine::Ease::OutBack));
    }
    sequence.SetOnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void SceneTransition::HideTransition(std::function<void()> callback) {
    if (!Shown()) return;
    sequence = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    if (Engine::Transform* i = icon.Get())
        sequence.Insert(0,
                        Engine::Anim::Scale(i->gameObject(), {0, 0, 0}, 0.34f).SetEase(Engine::Ease::InBack));
    if (Engine::Transform* m = mask.Get()) {
        // The mask starts to open 0.06 s before the icon has shrunk away at 0.34 s and is done at
        // 0.28 + 0.2 = 0.48 s.
        sequence.Insert(0.28f,
                        Engine::Anim::Scale(m->gameObject(), {3, 3, 0}, 0.2f).SetEase(Engine::Ease::Linear));
        sequence.Insert(0.28f, Engine::Anim::Rotate(m->gameObject(), {0, 0, -90}, 0.2f)
                                   .SetFrom(Engine::Vector3{0, 0, SignedAngle(m->eulerAngles().z)})
                                   .SetEase(Engine::Ease::Linear));
    }
    Engine::Ref<Engine::Canvas> overlay = canvas;
    sequence.SetOnComplete([callback = std::move(callback), overlay] {
        // The callback runs with the canvas still enabled, so a ShowTransition called from inside
        // it returns at once.
        if (callback) callback();
        if (Engine::Canvas* c = overlay.Get()) c->SetEnabled(false);
    });
}
