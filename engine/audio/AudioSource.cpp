/*
 * Turns a source's settings into mixer voices: at most one for the clip, held in voice_, and one
 * per one-shot in shots_. The source keeps ids, not voices, so an id may outlive its sound, and
 * the mixer is asked for the state when it matters. Setters store the value first and then push it
 * to the voices already started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {
bool Finite(float v, const char* what, const AudioSource& s) {
    if (std::isfinite(v)) return true;
    Debug::LogWarning(Format("Audio: {0} of '{1}' ignored: not a number", what, s.GetName()));
    return false;
}
}  // namespace

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(Format("Audio: cannot {0} on the disabled source of '{1}'", what, GetName()));
    return false;
}

void AudioSource::ForEachVoice(void (*fn)(int voice)) {
    if (voice_) fn(voice_);
    for (const auto& s : shots_) fn(s.voice);
}

void AudioSource::SetVolume(float volume) {
    if (!Finite(volume, "volume", *this)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // With no voices the stored value is enough, as the next Play reads it.
    if (!voice_ && shots_.empty()) return;
    auto& m = Audio::Mixer();
    if (voice_) m.SetVolume(voice_, Heard(1));
    for (const auto& s : shots_) m.SetVolume(s.voice, Heard(s.scale));
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    // The volume is unchanged, but sending it again makes Heard apply the new mute to the voices.
    SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    if (!Finite(pitch, "pitch", *this)) return;
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    if (!voice_ && shots_.empty()) return;
    auto& m = Audio::Mixer();
    if (voice_) m.SetPitch(voice_, pitch_);
    for (const auto& s : shots_) m.SetPitch(s.voice, pitch_);
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    auto& m = Audio::Mixer();
    if (voice_) m.Stop(voice_);
    voice_ = 0;
    if (!clip_) return;
    voice_ = m.Play({clip_, Heard(1), pitch_, loop_, false, GetInstanceID(), GetName()});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning(Format("Audio: one-shot without a clip on '{0}'", GetName()));
        return;
    }
    if (!CanPlay("play a one-shot") || !Finite(volumeScale, "one-shot volume", *this)) return;
    auto& m = Audio::Mixer();
    // Forgets one-shots that have ended, so the list does not grow with every sound.
    std::erase_if(shots_, [&m](const Shot& s) { return m.State(s.voice) == VoiceState::Gone; });
    // There is no upper limit: scale 2 at source volume 0.5 is heard at 1. A negative scale
    // becomes silence.
    float scale = std::max(volumeScale, 0.0f);
    // An id of 0 means the mixer had nothing to play, so no shot is kept.
    if (int v = m.Play({std::move(clip), Heard(scale), pitch_, false, true, GetInstanceID(), GetName()}))
        shots_.push_back({v, scale});
}

void AudioSource::Stop() {
    ForEachVoice([](int v) { Audio::Mixer().Stop(v); });
    voice_ = 0;
    shots_.clear();
}

void AudioSource::Pause() {
    ForEachVoice([](int v) { Audio::Mixer().Pause(v); });
}

void AudioSource::Resume() {
    ForEachVoice([](int v) { Audio::Mixer().Resume(v); });
}

bool AudioSource::isPlaying() {
    if (!voice_ && shots_.empty()) return false;
    auto& m = Audio::Mixer();
    if (voice_ && m.State(voice_) == VoiceState::Playing) return true;
    return std::any_of(shots_.begin(), shots_.end(),
                       [&m](const Shot& s) { return m.State(s.voice) == VoiceState::Playing; });
}

float AudioSource::time() {
    return voice_ ? Audio::Mixer().Position(voice_) : 0.0f;
}

}  // namespace Engine
