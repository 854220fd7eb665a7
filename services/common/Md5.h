#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavoro::Common {

// The standard MD5 digest (RFC 1321), for the hashed device id.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view data);
    // Lower-case hexadecimal, two digits a byte.
    static std::string Hex(std::string_view data);
};

}  // namespace Tavoro::Common
