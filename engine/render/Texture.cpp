#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/base/Log.h"

namespace Engine {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture() : id_(g_nextTextureId.fetch_add(1)) {}

const uint8_t* Texture::Pixels() {
    if (pixels_.empty() && !path_.empty() && !decodeFailed_) Decode(true);
    return pixels_.empty() ? nullptr : pixels_.data();
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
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

void Texture::ReleasePixels() {
    if (path_.empty() || pixels_.empty()) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
    ++version_;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, bool keepPixels) {
    auto t = std::make_shared<Texture>();
    t->path_ = file;
    if (!t->Decode(keepPixels)) return nullptr;
    return t;
}

bool Texture::Decode(bool keepPixels) {
    SDL_Surface* loaded = IMG_Load(path_.c_str());
    if (!loaded) {
        Debug::LogError(Format("Texture: cannot read image '{0}': {1}", path_, IMG_GetError()));
        decodeFailed_ = true;
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogError(Format("Texture: cannot convert image '{0}': {1}", path_, SDL_GetError()));
        decodeFailed_ = true;
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    if (keepPixels) {
        pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < height_; ++y)
            std::memcpy(pixels_.data() + static_cast<size_t>(y) * width_ * 4,
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(width_) * 4);
        SDL_UnlockSurface(rgba);
        ++version_;
    }
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto t = std::make_shared<Texture>();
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
