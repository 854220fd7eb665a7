/*
 * Keeps the list of voices and works out from unscaled time how far into its clip each one is,
 * passing changes on to the backend through the Device hooks. Nothing ticks per frame: a voice
 * that has run out is dropped the next time a call prunes the list, and the backend gets no
 * DeviceStop for it. Callers hold ids, and a call with an id that is gone does nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace Engine {
namespace {
int NextVoiceId() {
    static int next = 0;
    return ++next;
}
double Now() {
    return Time::UnscaledTimeAsDouble();
}
}  // namespace

AudioMixer::~AudioMixer() = default;

// With basePosition 2, pitch 1.5 and 4 seconds since startedAt, the voice is at 2 + 4 * 1.5 = 8.
// Loops are not wrapped here.
double AudioMixer::RawPosition(const Voice& v) const {
    if (v.paused) return v.basePosition;
    return v.basePosition + (Now() - v.startedAt) * v.request.pitch;
}

void AudioMixer::Prune() {
    std::erase_if(voices_, [this](const Voice& v) {
        return !v.request.loop && RawPosition(v) >= (v.request.clip ? v.request.clip->length() : 0.0f);
    });
}

// The pointer is into voices_, so it holds only until the list next changes.
AudioMixer::Voice* AudioMixer::Find(int voice) {
    Prune();
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

int AudioMixer::Play(VoiceRequest request) {
    Prune();
    if (!request.clip || request.clip->length() <= 0) return 0;
    Voice v;
    v.id = NextVoiceId();
    v.request = std::move(request);
    v.startedAt = Now();
    voices_.push_back(v);
    DeviceStart(voices_.back());
    return v.id;
}

void AudioMixer::Stop(int voice) {
    Prune();
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    Voice gone = *it;
    voices_.erase(it);
    DeviceStop(gone);
}

void AudioMixer::Pause(int voice) {
    Voice* v = Find(voice);
    if (!v || v->paused) return;
    // Must come before paused is set, since RawPosition stops reading the clock for a paused
    // voice.
    v->basePosition = RawPosition(*v);
    v->paused = true;
    DevicePause(*v);
}

void AudioMixer::Resume(int voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Restarts the clock so that the time spent paused is not counted as played.
    v->startedAt = Now();
    DeviceResume(*v);
}

void AudioMixer::SetVolume(int voice, float volume) {
    Voice* v = Find(voice);
    if (!v || v->request.volume == volume) return;
    v->request.volume = volume;
    DeviceVolume(*v);
}

void AudioMixer::SetPitch(int voice, float pitch) {
    Voice* v = Find(voice);
    if (!v || v->request.pitch == pitch) return;
    // Banks what was played at the old pitch. Without it, going from pitch 1 to 2 after 4 seconds
    // would jump from 4 to 8.
    v->basePosition = RawPosition(*v);
    v->startedAt = Now();
    v->request.pitch = pitch;
    DevicePitch(*v);
}

VoiceState AudioMixer::State(int voice) {
    Voice* v = Find(voice);
    if (!v) return VoiceState::Gone;
    return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

float AudioMixer::Position(int voice) {
    Voice* v = Find(voice);
    if (!v) return 0;
    double p = RawPosition(*v);
    double len = v->request.clip->length();
    if (v->request.loop && len > 0) p = std::fmod(p, len);
    return static_cast<float>(p);
}

void AudioMixer::StopAll() {
    auto all = std::move(voices_);
    voices_.clear();
    for (const auto& v : all) DeviceStop(v);
}

const std::vector<AudioMixer::Voice>& AudioMixer::Voices() {
    Prune();
    return voices_;
}

void AudioMixer::AdoptVoices(AudioMixer& from) {
    from.Prune();
    for (Voice& v : from.voices_) {
        voices_.push_back(std::move(v));
        const Voice& mine = voices_.back();
        DeviceStart(mine);
        if (mine.paused) DevicePause(mine);
    }
    from.voices_.clear();
}

}  // namespace Engine
