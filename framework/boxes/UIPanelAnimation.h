#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Event.h"
#include "framework/boxes/PanelEffects.h"

namespace Vantix::Tweening {

// A screen's opening animation, played every time its object is enabled, and its closing
// animation, played by CloseAnimation. Layouts add effects by class and bind the events:
//   auto* anim = root->AddComponent<UIPanelAnimation>();
//   auto& pop = anim->Add<Panel::Scale>();
//   pop.target = content; pop.StartValue = 0.6f; pop.EndValue = 1; pop.EndValueReverse = 0;
//   anim->onReverseComplete.AddPersistentListener([box] { box->Close(); });
// Build the object inactive (or inside a construction scope) so that the first opening sees the
// effects. onReverseComplete always follows CloseAnimation, at the latest on the next tween
// stage, even when no effect plays.
class UIPanelAnimation : public Engine::Behaviour {
public:
    bool JustOpen = false;
    bool JustClose = false;
    bool IgnoreTimescale = false;
    std::vector<std::unique_ptr<Panel::RootEffect>> GroupEffects;
    Engine::Event<> onStart;
    Engine::Event<> onComplete;
    Engine::Event<> onReverseStart;
    Engine::Event<> onReverseComplete;
    Engine::Motion::Sequence sequence;

    template <typename T>
    T& Add() {
        auto effect = std::make_unique<T>();
        T& ref = *effect;
        GroupEffects.push_back(std::move(effect));
        return ref;
    }

    void CloseAnimation();

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Open();
    // A fresh sequence in place of the one playing, which stops where it stands.
    void Restart();
};

}  // namespace Vantix::Tweening
