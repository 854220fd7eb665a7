#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/level/LevelRecord.h"

namespace Ostrel::Core {

// The baked level file (assets/levels/FORMAT.md): versioned JSON, floats written with 9
// significant digits so that float32 values come back bit for bit.
class LevelFile {
public:
    static constexpr int kFormat = 1;

    // Reads a baked level and checks it. A file that is damaged or breaks an invariant is
    // refused with one log line "Level file '<file>': <element>: <rule>".
    static std::optional<LevelRecord> Parse(std::string_view text, std::string_view fileName);
    // Finds the file for a resource path under assets/ (".json", any case) and parses it.
    static std::optional<LevelRecord> Load(std::string_view resourcePath);

    // The first broken invariant of a record as "<element>: <rule>", or an empty string. The
    // derived values (segment lengths, counts, total lengths, end positions, check points) are
    // recomputed in float32 in index order and must match exactly.
    static std::string Check(const LevelRecord& level);

    static std::string Write(const LevelRecord& level);
};

}  // namespace Ostrel::Core
