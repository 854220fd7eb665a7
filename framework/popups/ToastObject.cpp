/*
 * Shows a message by switching the background on and restarting the animation, then a coroutine
 * switches the background off after the given time. The toast's own object stays active in
 * between.
 */
#include "framework/popups/ToastObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "framework/singletons/SceneInstance.h"

ToastObject* ToastObject::Instance() {
    return SceneInstance<ToastObject>::Get();
}

void ToastObject::Awake() {
    SceneInstance<ToastObject>::Replace(this);
}

void ToastObject::Start() {
    if (Engine::Graphic* g = bg.Get()) g->gameObject()->SetActive(false);
}

void ToastObject::Show(const std::string& message, float duration) {
    gameObject()->SetActive(true);
    if (Engine::Label* label = text.Get()) label->SetText(message);
    // The speed is the state's 2 s over the requested time: 1 s plays at speed 2, 4 s at 0.5.
    if (Engine::Animator* a = animator.Get()) {
        // A toast of no time is over at once: its animation is held rather than sped up without end.
        a->SetSpeed(duration > 0 ? 2.0f / duration : 0.0f);
        // Started at time 0, so a repeated toast plays from its beginning.
        a->Play("Toast", 0, 0.0f);
    }
    if (Engine::Graphic* g = bg.Get()) g->gameObject()->SetActive(true);
    StartCoroutine(HideAfter(this, duration));
}

Engine::Routine ToastObject::HideAfter(ToastObject* self, float duration) {
    co_await Engine::WaitForSeconds{duration};
    if (Engine::Graphic* g = self->bg.Get()) g->gameObject()->SetActive(false);
}
