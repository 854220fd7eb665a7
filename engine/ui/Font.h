#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/FontLoader.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// The UI's fonts: DejaVu Sans faces, found on the system or in the folder named by
// OSTREL_FONT_DIR, opened by the loader the backend installs. Headless runs measure with the same
// faces, so layouts match the window.
class Font {
public:
    // Opened face at a pixel size, cached; null when the fonts cannot be found (logged once).
    static FontLoader::Face* Get(FontStyle style, int pixelSize);
    // Width in pixels of a UTF-8 string; falls back to an estimate without fonts.
    static float Measure(std::string_view utf8, FontStyle style, int pixelSize);
    static float LineHeight(FontStyle style, int pixelSize);
    static float Ascent(FontStyle style, int pixelSize);
    static std::string FilePath(FontStyle style);
    static bool Available();
    // The loader faces are opened with; installing one closes the faces of the previous one.
    static void SetLoader(std::shared_ptr<FontLoader> loader);
};

}  // namespace Engine
