#pragma once

#include <string>
#include <string_view>

struct _TTF_Font;

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// The UI's fonts: DejaVu Sans faces opened through SDL_ttf, found on the system or in the folder
// named by OSTREL_FONT_DIR. Headless runs measure with the same faces, so layouts match the window.
class Font {
public:
    // Opened face at a pixel size, cached; null when the fonts cannot be found (logged once).
    static _TTF_Font* Get(FontStyle style, int pixelSize);
    // Width in pixels of a UTF-8 string; falls back to an estimate without fonts.
    static float Measure(std::string_view utf8, FontStyle style, int pixelSize);
    static float LineHeight(FontStyle style, int pixelSize);
    static float Ascent(FontStyle style, int pixelSize);
    static std::string FilePath(FontStyle style);
    static bool Available();
};

}  // namespace Engine
