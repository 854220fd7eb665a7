#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A sound asset. The header is read when the clip loads (length, rate, channels); the samples are
// decoded by the mixer backend that plays it, so the null backend never touches them.
class AudioClip {
public:
    enum class Encoding { None, Wav, Ogg };

    // The clip at a resource path ("sounds/Click"), any case, as .wav or .ogg. Loaded once and
    // cached: the same path gives the same clip. Missing or damaged gives null and one log line.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A clip without a file, of a given length (tests and generated cues); backends play it silent.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 22050,
                                             int channels = 1);
    // Reads a file's header; null and one log line when it is not a WAV or OGG clip we can play.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    Encoding encoding() const { return encoding_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }
    int64_t samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Unique for the run; backends key their decoded data on it.
    int id() const { return id_; }

private:
    AudioClip();
    std::string name_;
    std::filesystem::path file_;
    Encoding encoding_ = Encoding::None;
    int64_t samples_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int id_ = 0;
};

}  // namespace Engine
