#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "framework/tweens/EffectBaseClass.h"
#include "framework/tweens/TweenAnimationEnums.h"

namespace Vantix::Tweening {

// Runs one effect each time its object is enabled and settles it when the object is disabled.
// Layouts pick the effect by class and set it up through the reference SetEffect returns:
//   auto& fade = host->SetEffect<Effect::Image_Fade>();
//   fade.target = image; fade.EndValue = 0; fade.Duration = 0.4f;
//   host->eventOption = Systems::TweenAnimationEvent::OnComplete;
//   host->event_OnComplete.AddPersistentListener([box] { box->Close(); });
class TweenVisualAdvanced : public Engine::Behaviour {
public:
    Systems::TweenAnimationEnable PhaseEnable = Systems::TweenAnimationEnable::Restart;
    Systems::TweenAnimationDisable PhaseDisable = Systems::TweenAnimationDisable::None;
    Systems::TweenAnimationEffect filter = Systems::TweenAnimationEffect::None;
    std::unique_ptr<Effect::RootClass> effectClass;
    std::string effectName = "None";
    Systems::TweenAnimationEvent eventOption = Systems::TweenAnimationEvent::None;
    Engine::Event<> event_OnStart;
    Engine::Event<> event_OnPause;
    Engine::Event<> event_OnResume;
    Engine::Event<> event_OnComplete;

    template <typename T>
    T& SetEffect() {
        auto effect = std::make_unique<T>();
        T& ref = *effect;
        effectClass = std::move(effect);
        return ref;
    }

    // Authoring aids: the category's class-name prefix, and the disable phase that matches an
    // enable phase of None or Play.
    void SetFilter(Systems::TweenAnimationEffect category);
    void SetPhaseEnable(Systems::TweenAnimationEnable phase);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasLiveEffect() const;
    // False when a listener destroyed this host or its effect.
    bool Raise(Systems::TweenAnimationEvent bit, Engine::Event<>& e);
};

}  // namespace Vantix::Tweening
