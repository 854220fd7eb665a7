/*
 * Draw lists go through an SdlDrawListRenderer into a memory surface, which the pixel readers and
 * the PNG writer then read directly. Each draw ends with a present, so the surface is up to date
 * before it is read. If setup fails, drawing does nothing, while reading depends only on whether
 * the surface exists.
 */
#include "engine/backend/raster/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <vector>

#include "engine/backend/media/ImageFiles.h"
#include "engine/backend/raster/SdlDrawListRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// A size of zero or less becomes 1, so 0x-5 gives a 1x1 surface.
OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A failed surface leaves renderer_ null too, so this one test covers both failures.
    if (!renderer_) {
        Debug::LogError(
            Format("Render: cannot make a {0}x{1} offscreen renderer: {2}", width_, height_, SDL_GetError()));
        return;
    }
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_, SDL_PIXELFORMAT_RGBA32);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer destroys its kept textures through the renderer, and the renderer draws into the
    // surface, so they go in this order.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::RenderWorld() {
    Screen::SetSize(width_, height_);
    Canvas::SetScreenSize(width_, height_);
    RenderPipeline::Build(list_, width_, height_);
    Draw(list_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    if (!drawer_) return;
    drawer_->Draw(list);
    // Presenting flushes SDL's queued commands into the surface.
    SDL_RenderPresent(renderer_);
}

void OffscreenRenderer::Draw(const DrawList& list, const std::vector<Rect>& areas) {
    if (!drawer_) return;
    // The drawer may widen the areas or redraw the whole list, so pixels outside them can change
    // too.
    drawer_->Draw(list, areas);
    SDL_RenderPresent(renderer_);
}

Color32 OffscreenRenderer::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    // RGBA32 is byte order on any platform. With a pitch of 40, pixel (2, 1) starts at byte 40 + 8
    // = 48.
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenRenderer::ReadPixels(std::vector<uint8_t>& rgba) const {
    rgba.clear();
    if (!surface_) return false;
    const size_t row = static_cast<size_t>(width_) * 4;
    rgba.resize(row * static_cast<size_t>(height_));
    // Copied row by row because the pitch may exceed width * 4; the output has no padding.
    for (int y = 0; y < height_; ++y)
        std::memcpy(rgba.data() + row * y,
                    static_cast<const uint8_t*>(surface_->pixels) + surface_->pitch * y, row);
    return true;
}

bool OffscreenRenderer::SavePng(const std::string& file) const {
    if (!surface_) return false;
    // Room for a PNG of incompressible pixels: every row, its filter byte and the zlib framing.
    std::vector<char> buffer(
        static_cast<size_t>(surface_->pitch + 1) * static_cast<size_t>(height_) * 101 / 100 + (1 << 16));
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string error;
    // The final 0 keeps the stream open, so its position can still be read below.
    if (!memory || IMG_SavePNG_RW(surface_, memory, 0) != 0) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
    } else {
        // The position after encoding is the PNG's length; the buffer itself is larger.
        const Sint64 size = SDL_RWtell(memory);
        // SDL_image's own file writer does not report a full disk, so the picture is encoded in
        // memory and written whole here.
        ImageFiles::WriteWhole(file, buffer.data(), size > 0 ? static_cast<size_t>(size) : 0, error);
    }
    if (memory) SDL_RWclose(memory);
    // The error text alone decides the result, for encoding and writing alike.
    if (!error.empty()) {
        Debug::LogError(Format("Render: cannot write screenshot '{0}': {1}", file, error));
        return false;
    }
    return true;
}

}  // namespace Engine
