#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Encodes and decodes RGBA8 pictures (rows top to bottom) as image files, and writes a file whole.
class ImageFiles {
public:
    // JPEG of the colour channels (alpha is dropped), quality 1 to 100. False on a size that does
    // not match the pixels.
    static bool EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, int quality,
                           std::vector<uint8_t>& out);
    // Back to RGBA8 with alpha 255; false (with the reason in `error`) for data that is no JPEG.
    static bool DecodeJpeg(const std::vector<uint8_t>& bytes, int& width, int& height,
                           std::vector<uint8_t>& rgba, std::string& error);
    static bool EncodePng(int width, int height, const std::vector<uint8_t>& rgba, std::vector<uint8_t>& out);
    // The whole file reaches the disk or none of it does: written to a temporary file of this
    // process, synced and renamed over `file`. False with the reason in `error`; a path that is
    // there but no regular file is refused.
    static bool WriteWhole(const std::string& file, const char* data, size_t size, std::string& error);
};

}  // namespace Engine
