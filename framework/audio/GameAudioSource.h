#pragma once

#include "engine/core/Behaviour.h"
#include "framework/singletons/SceneInstance.h"

// The template's effects source. The first one in a scene keeps its object for the run and
// initialises AudioManager; later copies destroy their own objects.
class GameAudioSource : public Engine::Behaviour {
public:
    static GameAudioSource* Instance() { return SceneInstance<GameAudioSource>::Get(); }
    void Awake() override;
};
