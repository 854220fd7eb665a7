#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioMixer.h"

namespace Engine {

// The installed mixer backend. Until Initialize(true) runs, sound goes to the null backend, so
// tests and headless runs are silent and recorded.
class Audio {
public:
    // real: open the audio device through the opener the backend installed; without a device (or an
    // opener) the null backend stays, with one log line. Voices of the previous backend stop.
    static void Initialize(bool real);
    // Opens the device as Initialize(true) does, on a worker thread, so a slow or failing probe
    // never holds up a frame; until it answers, sound goes to the null backend. The device takes
    // over on the main thread at the start of a frame, with the voices already sounding.
    static void InitializeInBackground();
    // True while a background open has not answered yet.
    static bool Opening();
    // Makes the mixer of a real audio device, or null with the reason when there is none.
    using DeviceOpener = std::function<std::unique_ptr<AudioMixer>(std::string& error)>;
    static void SetDeviceOpener(DeviceOpener opener);
    // Back to the null backend.
    static void Shutdown();
    static AudioMixer& Mixer();
    // The null backend's record, or null while a real device plays.
    static NullAudioMixer* Recorder();
    static bool IsReal();
};

}  // namespace Engine
