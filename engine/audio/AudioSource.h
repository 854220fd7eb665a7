#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// Plays a clip on the installed mixer. A source sounds only while its object is active and it is
// enabled: deactivating or destroying it stops it, and a source on an object kept across scene
// loads keeps playing through them. One-shots sound over the clip with their own volume scale,
// follow the source's volume, pitch and mute, and stop, pause and resume with it.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play; the voice that sounds now keeps its clip.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, 3]
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    // Muted sources go on playing, silently.
    void SetMute(bool mute);

    // Restarts the clip from its start.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip or a one-shot sounds (a paused source is not playing).
    bool isPlaying();
    // Seconds into the clip; 0 when it is not playing.
    float time();

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Shot {
        int voice;
        float scale;
    };
    bool CanPlay(const char* what);
    float Heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ForEachVoice(void (*fn)(int voice));

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    int voice_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace Engine
