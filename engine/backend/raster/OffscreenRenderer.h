#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/render/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class SdlDrawListRenderer;

// Renders frames with no display: SDL's software renderer drawing into an RGBA surface, the same
// draw-list raster as the window's. The headless screenshots, the level tool's previews and the
// pixel tests use it.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Sets the display size to this surface, builds the world's draw list and draws it.
    void RenderWorld();
    void Draw(const DrawList& list);
    // Draws only inside `areas`, as the software window redraws what changed (DrawDamage).
    void Draw(const DrawList& list, const std::vector<Rect>& areas);
    const DrawList& drawList() const { return list_; }

    // Top-left origin; transparent black outside the surface.
    Color32 GetPixel(int x, int y) const;
    // The whole surface, RGBA8, rows top to bottom.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;
    // Writes the surface as PNG; false and one log line on failure.
    bool SavePng(const std::string& file) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawListRenderer> drawer_;
    DrawList list_;
};

}  // namespace Engine
