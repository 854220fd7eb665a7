#pragma once

#include <filesystem>
#include <string>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

struct PreviewOptions {
    int pixelsPerUnit = 100;
    std::filesystem::path assetsRoot;  // when set, the level's picture is drawn under the figure
    std::filesystem::path fontFile;    // empty: the system's DejaVu Sans Bold, if present
};

// A PNG of a level for review: the frame, the picture, the edges coloured from blue to red in
// solution order with an arrow and the step number on each, the control points and the start.
class LevelPreview {
public:
    static bool Render(const LevelSource& source, const PreviewOptions& options,
                       const std::filesystem::path& png, std::string& error);
};

}  // namespace Ostrel::Tools
