#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// The preference file's text: a JSON object with "format" and one section per value type,
//   {"format": 1, "ints": {...}, "floats": {...}, "strings": {...}}
// keys sorted, floats with 9 significant digits (non-finite floats as "NaN", "Infinity",
// "-Infinity"). Strings that are not valid UTF-8 are written with U+FFFD in place of bad bytes.
class PrefsFile {
public:
    static constexpr int kFormat = 1;

    static std::string Encode(const PrefsMap& values);
    // Fills `out` and returns true for a sound file; otherwise returns false with a short reason
    // ("the file is empty", "not JSON ...", "format 2, expected 1", "'ints.coins' is not a 32-bit int").
    static bool Decode(std::string_view text, PrefsMap& out, std::string& reason);
};

}  // namespace Engine
