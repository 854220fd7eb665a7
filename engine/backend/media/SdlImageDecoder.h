#pragma once

#include "engine/render/ImageDecoder.h"

struct SDL_Surface;

namespace Engine {

// PNG and SVG files through SDL_image.
class SdlImageDecoder final : public ImageDecoder {
public:
    bool Decode(const std::string& file, bool wantPixels, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& error) override;
    bool DecodeScaled(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
                      std::string& error) override;

private:
    // Takes a loaded surface (null on failure) to RGBA rows, and frees it.
    static bool Read(SDL_Surface* loaded, bool wantPixels, int& width, int& height,
                     std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace Engine
