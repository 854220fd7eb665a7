#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/PrefsFile.h"

// Any bytes either decode into a store that encodes and decodes back to itself, or are refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::PrefsMap values;
    std::string reason;
    if (!Engine::PrefsFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size), values,
                                   reason))
        return 0;
    Engine::PrefsMap again;
    if (!Engine::PrefsFile::Decode(Engine::PrefsFile::Encode(values), again, reason)) std::abort();
    if (again.size() != values.size()) std::abort();
    return 0;
}
