#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What a source asks the mixer to play. Volume is the one heard: the source's mute and a
// one-shot's scale are already applied.
struct VoiceRequest {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    int sourceId = 0;
    std::string sourceName;
};

enum class VoiceState { Gone, Playing, Paused };

// The voices that sound now. Each voice keeps its own clock in unscaled time, advanced at its
// pitch, so a voice that does not loop ends after its clip's length on every backend, headless
// runs included; backends only make (or record) the noise.
class AudioMixer {
public:
    struct Voice {
        int id = 0;
        VoiceRequest request;
        double startedAt = 0;     // unscaled time of the last (re)start of the clock
        double basePosition = 0;  // clip seconds at startedAt
        bool paused = false;
    };

    virtual ~AudioMixer();
    virtual std::string_view Name() const = 0;

    // A new voice id (never reused), or 0 when there is nothing to play.
    int Play(VoiceRequest request);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, float volume);
    void SetPitch(int voice, float pitch);
    VoiceState State(int voice);
    // Seconds into the clip (wrapped for loops); 0 for a voice that is gone.
    float Position(int voice);
    void StopAll();
    // The voices still sounding or paused, in start order.
    const std::vector<Voice>& Voices();
    // Takes over the voices of `from` (ids, clocks and all), which is left with none: a device that
    // arrives late picks up the music that started without it.
    void AdoptVoices(AudioMixer& from);

protected:
    virtual void DeviceStart(const Voice& voice) = 0;
    virtual void DeviceStop(const Voice& voice) = 0;
    virtual void DevicePause(const Voice& voice) = 0;
    virtual void DeviceResume(const Voice& voice) = 0;
    virtual void DeviceVolume(const Voice& voice) = 0;
    virtual void DevicePitch(const Voice& voice) = 0;

private:
    Voice* Find(int voice);
    double RawPosition(const Voice& v) const;
    void Prune();
    std::vector<Voice> voices_;
};

}  // namespace Engine
