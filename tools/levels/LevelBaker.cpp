/*
 * Stands in for baking while it is unavailable: Available returns false, and Bake fills in the
 * error and returns no text.
 */
#include "tools/levels/LevelBaker.h"

namespace Ostrel::Tools {

bool LevelBaker::Available() {
    return false;
}

std::optional<std::string> LevelBaker::Bake(const LevelSource& source, std::string& error) {
    error =
        "bake needs the level model (Ostrel::Core::Level, Brisel::LineSmoother and the baked file "
        "writer), which is not part of this build yet";
    return std::nullopt;
}

}  // namespace Ostrel::Tools
