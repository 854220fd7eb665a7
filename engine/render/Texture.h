#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ImageDecoder;

enum class FilterMode { Point, Bilinear };

// An RGBA8 image (rows top to bottom, bytes r, g, b, a). A texture loaded from a file keeps its
// size; its pixels are decoded only when something asks for them (a backend about to draw it),
// so headless runs that never render hold no rasters. Generated textures (glyphs, tests) set
// their pixels directly; every change bumps the version, which backends use to re-upload.
class Texture {
public:
    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the run, never reused; backends key their uploads on it.
    uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    uint32_t version() const { return version_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // Decodes a file-backed texture on first use; null when the texture has no pixels (a file that
    // has gone or fails to decode logs one line and stays empty).
    const uint8_t* Pixels();
    bool HasPixels() const { return !pixels_.empty(); }
    // Replaces size and pixels (width * height * 4 bytes, or empty for a blank texture).
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // Rasterises a file-backed picture about `width` pixels wide (at most its own size) without
    // keeping the pixels, for a backend that draws it smaller; sets the size made. False when the
    // texture has no file or the file fails.
    bool RasterScaled(int& width, int& height, std::vector<uint8_t>& rgba);
    // Drops the decoded pixels of a file-backed texture; they are decoded again when asked for. The
    // picture is unchanged, so the version stays and backends keep their uploads.
    void ReleasePixels();

    // Reads a PNG or SVG file. keepPixels false keeps the size only. Null and one log line on failure.
    static std::shared_ptr<Texture> LoadFile(const std::string& file, bool keepPixels);
    // The decoder file-backed textures use; the backend installs it. Without one, files fail to load
    // with one log line each.
    static void SetDecoder(std::shared_ptr<ImageDecoder> decoder);
    // A texture of one colour, for tests and untextured generated shapes.
    static std::shared_ptr<Texture> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                          uint8_t a = 255);

    // Backend-owned upload of this texture; the texture only carries it.
    std::shared_ptr<void> backendCache;

private:
    bool Decode(bool keepPixels);

    uint64_t id_;
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    uint32_t version_ = 0;
    bool decodeFailed_ = false;
    std::vector<uint8_t> pixels_;
};

}  // namespace Engine
