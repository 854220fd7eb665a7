#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vantix::Tools::Sound {

// A looping source of its own (the pen's drawing sound), started and stopped as the pen moves.
// The stored effect switch and volumes are read at every Play, so a change in the settings panel
// applies from the next stroke.
class SoundEffect : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioSource> source;
    float baseVolume = 1;
    float masterVolume = 1;
    float sfxVolume = 1;
    bool sfxOn = true;
    bool playing = false;

    void Play();
    void Stop();
};

}  // namespace Vantix::Tools::Sound
