/*
 * Holds images whose pixels come from a file through the installed decoder or are set directly.
 * LoadFile decodes once to learn the size, and Pixels decodes again later if the raster was not
 * kept. A failed decode is remembered on the texture, so it is not tried or logged again on each
 * request.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/render/ImageDecoder.h"

namespace Engine {
namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> g_nextTextureId{1};

struct DecoderSlot {
    std::mutex mutex;
    std::shared_ptr<ImageDecoder> decoder;
};
DecoderSlot& Slot() {
    static auto* slot = new DecoderSlot();  // never destroyed: textures may decode at exit
    return *slot;
}

// Hands out its own reference, so decoding runs without the lock and the decoder survives being
// replaced meanwhile.
std::shared_ptr<ImageDecoder> Decoder() {
    std::lock_guard lock(Slot().mutex);
    return Slot().decoder;
}
}  // namespace

void Texture::SetDecoder(std::shared_ptr<ImageDecoder> decoder) {
    std::lock_guard lock(Slot().mutex);
    Slot().decoder = std::move(decoder);
}

Texture::Texture() : id_(g_nextTextureId.fetch_add(1)) {}

const uint8_t* Texture::Pixels() {
    if (pixels_.empty() && !path_.empty() && !decodeFailed_) Decode(true);
    return pixels_.empty() ? nullptr : pixels_.data();
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // A 2 by 3 image needs 2 * 3 * 4 = 24 bytes. The check comes before any assignment, so a
    // mismatch changes nothing.
    if (width < 0 || height < 0 ||
        (!rgba.empty() && rgba.size() != static_cast<size_t>(width) * height * 4)) {
        Debug::LogError(Format("Texture: {0}x{1} pixels given {2} bytes; texture left unchanged", width,
                               height, rgba.size()));
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

bool Texture::RasterScaled(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (path_.empty() || decodeFailed_) return false;
    auto decoder = Decoder();
    if (!decoder) return false;
    // Keeps the request between 1 and the picture's own width, so it is never enlarged. The
    // decoder must fill in the height; one left at 0 counts as a failure.
    width = std::clamp(width, 1, width_ > 0 ? width_ : 1);
    height = 0;
    std::string error;
    if (!decoder->DecodeScaled(path_, width, height, rgba, error) || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError(Format("Texture: cannot read image '{0}': {1}", path_, error));
        // Shared with Pixels, which will not try this file again either.
        decodeFailed_ = true;
        return false;
    }
    return true;
}

void Texture::ReleasePixels() {
    // Only a file can give the pixels back, so a generated texture keeps them.
    if (path_.empty() || pixels_.empty()) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, bool keepPixels) {
    auto t = std::make_shared<Texture>();
    t->path_ = file;
    if (!t->Decode(keepPixels)) return nullptr;
    return t;
}

bool Texture::Decode(bool keepPixels) {
    auto decoder = Decoder();
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    std::string error = "no image decoder installed";
    if (!decoder || !decoder->Decode(path_, keepPixels, w, h, pixels, error)) {
        Debug::LogError(Format("Texture: cannot read image '{0}': {1}", path_, error));
        decodeFailed_ = true;
        return false;
    }
    width_ = w;
    height_ = h;
    // A size-only decode leaves the version alone, since there are no new pixels to upload.
    if (keepPixels) {
        pixels_ = std::move(pixels);
        ++version_;
    }
    return true;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto t = std::make_shared<Texture>();
    // A negative size would turn into a huge byte count once cast to size_t.
    width = width < 0 ? 0 : width;
    height = height < 0 ? 0 : height;
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    t->SetPixels(width, height, std::move(px));
    return t;
}

}  // namespace Engine
