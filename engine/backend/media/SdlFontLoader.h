#pragma once

#include "engine/ui/FontLoader.h"

namespace Engine {

// TrueType faces through SDL_ttf; glyph runs are rendered blended (anti-aliased).
class SdlFontLoader final : public FontLoader {
public:
    bool Ready(std::string& error) override;
    std::unique_ptr<Face> Open(const std::string& file, int pixelSize, std::string& error) override;
};

}  // namespace Engine
