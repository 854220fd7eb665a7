/*
 * Turns the base mixer's voices into SDL_mixer channels. Starting a voice finds or decodes its
 * clip's chunk, swaps in a resampled copy if the pitch calls for one, and plays it on a free
 * channel. Two tables link voices and channels, and later stop, pause, resume and volume calls
 * look the channel up through them. Channels are reused without notice to the old voice, so a link
 * counts only when both tables agree. Chunks stay cached until the mixer is destroyed.
 */
#include "engine/backend/media/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace Engine {
namespace {
constexpr int kChannels = 32;
constexpr int kPitchSteps = 32;
}  // namespace

// Each failure undoes what was started before it, so a null result leaves no audio subsystem
// reference behind. A missing OGG decoder is only a warning, because other formats still play.
std::unique_ptr<SdlAudioMixer> SdlAudioMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Debug::LogWarning(Format("Audio: no OGG decoder ({0}); OGG clips stay silent", Mix_GetError()));
    auto mixer = std::unique_ptr<SdlAudioMixer>(new SdlAudioMixer());
    int freq = 0;
    // The device's real format and channel count are read back instead of assumed, since Resampled
    // works on the raw samples and depends on both.
    Mix_QuerySpec(&freq, &mixer->format_, &mixer->channels_);
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel that no voice holds.
    mixer->channelVoice_.assign(kChannels, 0);
    return mixer;
}

SdlAudioMixer::~SdlAudioMixer() {
    // Playback stops before any chunk is freed, and the chunks go before the device is closed.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [key, p] : pitched_) {
        Mix_FreeChunk(p.chunk);
        // SDL_mixer does not own the samples of a chunk made with Mix_QuickLoad_RAW, so freeing
        // the chunk leaves this buffer to be freed here.
        SDL_free(p.buffer);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioMixer::ChunkFor(const AudioClip& clip, float pitch) {
    if (clip.file().empty()) return nullptr;
    auto it = chunks_.find(clip.id());
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
        if (!chunk)
            Debug::LogError(Format("Audio: cannot decode '{0}': {1}", clip.file().string(), Mix_GetError()));
        // A null is stored too, so a clip that fails to decode is logged once and not read again
        // on every play.
        it = chunks_.emplace(clip.id(), chunk).first;
    }
    if (!it->second) return nullptr;
    // Pitch 1.5 gives key 48; pitch 1.01 gives 32.32, rounds to 32 and plays the original chunk. A
    // pitch that rounds to zero or below also plays the original, which keeps the step in
    // Resampled above zero.
    int key = static_cast<int>(std::lround(pitch * kPitchSteps));
    if (key == kPitchSteps || key <= 0) return it->second;
    return Resampled(it->second, clip.id(), key);
}

// Linear resampling in the device's sample format; formats other than 16-bit and float play at
// their own pitch.
Mix_Chunk* SdlAudioMixer::Resampled(Mix_Chunk* source, int clipId, int pitchKey) {
    // Where no copy can be made, the source chunk comes back instead, so the sound is still heard
    // at its own pitch.
    if (auto it = pitched_.find({clipId, pitchKey}); it != pitched_.end()) return it->second.chunk;
    bool s16 = format_ == AUDIO_S16SYS, f32 = format_ == AUDIO_F32SYS;
    if ((!s16 && !f32) || channels_ <= 0) {
        if (!warnedPitch_)
            Debug::LogWarning("Audio: this device format cannot be pitched; clips play at pitch 1");
        warnedPitch_ = true;
        return source;
    }
    size_t width = s16 ? 2 : 4;
    size_t frameBytes = width * static_cast<size_t>(channels_);
    size_t inFrames = source->alen / frameBytes;
    // Source frames advanced per output frame. Key 48 gives 1.5, so 3000 frames shrink to 2000 and
    // the clip sounds higher and shorter; key 16 gives 0.5 and doubles the length.
    double step = static_cast<double>(pitchKey) / kPitchSteps;
    size_t outFrames = static_cast<size_t>(inFrames / step);
    if (inFrames < 2 || outFrames < 1) return source;
    auto* out = static_cast<Uint8*>(SDL_malloc(outFrames * frameBytes));
    if (!out) return source;
    for (size_t i = 0; i < outFrames; ++i) {
        // With step 1.5, output frame 3 lies at 4.5: halfway between source frames 4 and 5. Both
        // indices are held to the last frame, so the end of the clip is not overrun.
        double at = i * step;
        size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
        size_t b = std::min(a + 1, inFrames - 1);
        float f = static_cast<float>(at - a);
        for (int c = 0; c < channels_; ++c) {
            if (s16) {
                Sint16 x, y;
                std::memcpy(&x, source->abuf + a * frameBytes + c * 2, 2);
                std::memcpy(&y, source->abuf + b * frameBytes + c * 2, 2);
                auto v = static_cast<Sint16>(x + (y - x) * f);
                std::memcpy(out + i * frameBytes + c * 2, &v, 2);
            } else {
                float x, y;
                std::memcpy(&x, source->abuf + a * frameBytes + c * 4, 4);
                std::memcpy(&y, source->abuf + b * frameBytes + c * 4, 4);
                float v = x + (y - x) * f;
                std::memcpy(out + i * frameBytes + c * 4, &v, 4);
            }
        }
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(out, static_cast<Uint32>(outFrames * frameBytes));
    if (!chunk) {
        SDL_free(out);
        return source;
    }
    // The buffer is kept next to its chunk because the chunk only points into it.
    pitched_[{clipId, pitchKey}] = {chunk, out};
    return chunk;
}

// voiceChannel_ can still name a channel that has since gone to another voice. Comparing with
// channelVoice_ catches this, so a late stop or volume change does not hit the newer sound.
int SdlAudioMixer::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || channelVoice_[it->second] != voice) return -1;
    return it->second;
}

void SdlAudioMixer::DeviceStart(const Voice& voice) {
    // Drops links whose channel has passed to another voice; without this the map would grow with
    // every sound played.
    std::erase_if(voiceChannel_, [this](const auto& vc) { return channelVoice_[vc.second] != vc.first; });
    Mix_Chunk* chunk = ChunkFor(*voice.request.clip, voice.request.pitch);
    if (!chunk) return;
    // The first -1 asks for any free channel; as a loop count, -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, voice.request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!warnedChannels_) Debug::LogWarning(Format("Audio: no free channel: {0}", Mix_GetError()));
        warnedChannels_ = true;
        return;
    }
    // Set on every start, because a channel keeps the volume of its previous sound. Volume 0.7
    // gives 89.6 of 128, and the added half rounds it to 90.
    Mix_Volume(channel,
               static_cast<int>(std::clamp(voice.request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    channelVoice_[channel] = voice.id;
    voiceChannel_[voice.id] = channel;
}

void SdlAudioMixer::DeviceStop(const Voice& voice) {
    int ch = ChannelOf(voice.id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    // Both sides of the link are cleared, so later calls for this voice find no channel and do
    // nothing.
    channelVoice_[ch] = 0;
    voiceChannel_.erase(voice.id);
}

void SdlAudioMixer::DevicePause(const Voice& voice) {
    if (int ch = ChannelOf(voice.id); ch >= 0) Mix_Pause(ch);
}

void SdlAudioMixer::DeviceResume(const Voice& voice) {
    if (int ch = ChannelOf(voice.id); ch >= 0) Mix_Resume(ch);
}

void SdlAudioMixer::DeviceVolume(const Voice& voice) {
    if (int ch = ChannelOf(voice.id); ch >= 0)
        Mix_Volume(ch,
                   static_cast<int>(std::clamp(voice.request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace Engine
