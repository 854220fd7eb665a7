#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace Engine {

// Sound through SDL_mixer, every clip decoded whole into a chunk on first play (the game's clips
// are short; the music loops are a few seconds). SDL_mixer plays a chunk at its own rate, so pitch
// is approximated: a voice started at a pitch other than 1 plays a resampled copy of its chunk
// (pitch rounded to 1/32, copies cached); a pitch change while a voice sounds moves its clock but
// is heard from the next play on. Clips made without a file play silent.
class SdlAudioMixer final : public AudioMixer {
public:
    ~SdlAudioMixer() override;
    // The mixer on the default device, or null with the reason when there is none.
    static std::unique_ptr<SdlAudioMixer> Open(std::string& error);

    std::string_view Name() const override { return "sdl"; }

protected:
    void DeviceStart(const Voice& voice) override;
    void DeviceStop(const Voice& voice) override;
    void DevicePause(const Voice& voice) override;
    void DeviceResume(const Voice& voice) override;
    void DeviceVolume(const Voice& voice) override;
    void DevicePitch(const Voice& voice) override {}

private:
    SdlAudioMixer() = default;
    struct Pitched {
        Mix_Chunk* chunk = nullptr;
        void* buffer = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    Mix_Chunk* Resampled(Mix_Chunk* source, int clipId, int pitchKey);
    int ChannelOf(int voice) const;

    std::map<int, Mix_Chunk*> chunks_;  // by clip id; null for a clip that failed to decode
    std::map<std::pair<int, int>, Pitched> pitched_;
    std::vector<int> channelVoice_;  // which voice holds each channel
    std::map<int, int> voiceChannel_;
    unsigned short format_ = 0;
    int channels_ = 0;
    bool warnedPitch_ = false;
    bool warnedChannels_ = false;
};

}  // namespace Engine
