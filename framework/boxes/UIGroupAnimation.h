#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/GroupThreads.h"

namespace Vantix::Tweening {

// Plays its threads together as one sequence, repeated by its cycle settings, for as long as its
// object is enabled; each enable starts over from the threads' start values. Layouts add
// threads by class:
//   auto& pulse = group->Add<Group::Scale>();
//   pulse.target = icon; pulse.StartValue = 1; pulse.EndValue = 1.1f;
//   group->Loops = -1; group->LoopMode = Engine::LoopMode::Yoyo;
class UIGroupAnimation : public Engine::Behaviour {
public:
    bool UseUnscaleTime = false;
    bool UseFixedUpdate = false;
    int Loops = 1;
    Engine::LoopMode LoopMode = Engine::LoopMode::Restart;
    std::vector<std::unique_ptr<Group::RootThread>> GroupEffects;
    Engine::Motion::Sequence sequence;

    template <typename T>
    T& Add() {
        auto thread = std::make_unique<T>();
        T& ref = *thread;
        GroupEffects.push_back(std::move(thread));
        return ref;
    }

    // The authoring rules for edited cycles: 0 is one cycle, any negative is endless, a single
    // cycle always restarts, and a group never repeats incrementally.
    void OnValidate();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Vantix::Tweening
