#pragma once

#include "engine/render/ImageDecoder.h"

namespace Engine {

// PNG and SVG files through SDL_image.
class SdlImageDecoder final : public ImageDecoder {
public:
    bool Decode(const std::string& file, bool wantPixels, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& error) override;
};

}  // namespace Engine
