#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioMixer.h"

namespace Engine {

// The installed mixer backend. Until Initialize(true) runs, sound goes to the null backend, so
// tests and headless runs are silent and recorded.
class Audio {
public:
    // real: open the audio device through SDL_mixer; without a device the null backend stays, with
    // one log line. Voices of the previous backend stop.
    static void Initialize(bool real);
    // Back to the null backend.
    static void Shutdown();
    static AudioMixer& Mixer();
    // The null backend's record, or null while a real device plays.
    static NullAudioMixer* Recorder();
    static bool IsReal();
};

}  // namespace Engine
