#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace {

std::filesystem::path Scratch(const char* extension) {
    return std::filesystem::temp_directory_path() /
           ("ostrel-audio-fuzz-" + std::to_string(::getpid()) + extension);
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

// The first byte picks the container (even: WAV, odd: OGG); the rest is the file. A clip that
// loads must describe a sound a mixer can be asked to play.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto file = Scratch(data[0] & 1 ? ".ogg" : ".wav");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    auto clip = Engine::AudioClip::FromFile(file, "fuzz");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!clip) return 0;
    Check(clip->samples() >= 0);
    Check(clip->frequency() >= 1000 && clip->frequency() <= 384000);
    Check(clip->channels() >= 1 && clip->channels() <= 255);
    Check(clip->length() >= 0);
    return 0;
}
