#pragma once

#include <filesystem>
#include <string>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

// The SVG sprites of a level's picture, drawn from the figure itself so that they lie exactly
// under its edges: 100 pixels per world unit, frame-sized and centred on the level's origin.
// The picture is white, since the game tints it with the background's outline colour; the
// finished picture fills the source's art loops in their colours under a soft dark outline.
class LevelArt {
public:
    static std::string PictureSvg(const LevelSource& source);
    static std::string FinishedSvg(const LevelSource& source);
    // Writes both to assetsRoot / picture + ".svg" and assetsRoot / completePicture + ".svg".
    static bool WriteSprites(const LevelSource& source, const std::filesystem::path& assetsRoot,
                             std::string& error);
};

}  // namespace Ostrel::Tools
