#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

// The silent backend: tests, headless runs and machines without an audio device. It records
// every request with the game time it came at.
class NullAudioMixer final : public AudioMixer {
public:
    enum class Kind { Play, PlayOneShot, Stop, Pause, Resume, Volume, Pitch };
    struct Event {
        Kind kind;
        std::string clip;
        int voice = 0;
        int sourceId = 0;
        std::string sourceName;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
        float time = 0;  // game time
    };

    std::string_view Name() const override { return "null"; }

    const std::vector<Event>& Events() const { return events_; }
    // Events of one kind, optionally only for one clip name.
    std::vector<Event> Find(Kind kind, std::string_view clip = {}) const;
    int Count(Kind kind, std::string_view clip = {}) const {
        return static_cast<int>(Find(kind, clip).size());
    }
    void Clear() { events_.clear(); }

protected:
    void DeviceStart(const Voice& voice) override;
    void DeviceStop(const Voice& voice) override { Record(Kind::Stop, voice); }
    void DevicePause(const Voice& voice) override { Record(Kind::Pause, voice); }
    void DeviceResume(const Voice& voice) override { Record(Kind::Resume, voice); }
    void DeviceVolume(const Voice& voice) override { Record(Kind::Volume, voice); }
    void DevicePitch(const Voice& voice) override { Record(Kind::Pitch, voice); }

private:
    void Record(Kind kind, const Voice& voice);
    std::vector<Event> events_;
};

}  // namespace Engine
