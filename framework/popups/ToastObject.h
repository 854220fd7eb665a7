#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {
class Animator;
class Graphic;
class Label;
}  // namespace Engine

// A short message shown for a given time. Its animator's "Toast" state lasts 2 s at normal speed
// and is sped up to fill the requested time.
class ToastObject : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Graphic> bg;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Animator> animator;

    // The newest toast.
    static ToastObject* Instance();

    void Awake() override;
    void Start() override;
    void Show(const std::string& message, float duration);

private:
    static Engine::Routine HideAfter(ToastObject* self, float duration);
};
