#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Base64 {

// The standard alphabet with '=' padding.
std::string Encode(const uint8_t* data, size_t size);
inline std::string Encode(const std::vector<uint8_t>& bytes) {
    return Encode(bytes.data(), bytes.size());
}
// Nullopt for text that is not padded Base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Engine::Base64
