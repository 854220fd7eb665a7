#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Reads image files (PNG, SVG) into RGBA8 pixels, rows top to bottom. The engine asks; a backend
// installs the implementation (Texture::SetDecoder), so nothing below the backends decodes itself.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // Sets the size, and the pixels when `wantPixels`; false with the reason on failure.
    virtual bool Decode(const std::string& file, bool wantPixels, int& width, int& height,
                        std::vector<uint8_t>& rgba, std::string& error) = 0;
    // Rasterises a scalable picture (SVG) `width` pixels wide, keeping its shape; other images
    // decode at their own size. Sets the size of the pixels given.
    virtual bool DecodeScaled(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
                              std::string& error) {
        return Decode(file, true, width, height, rgba, error);
    }
};

}  // namespace Engine
