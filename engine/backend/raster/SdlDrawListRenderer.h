#pragma once

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class DrawList;
class Texture;

// Draws a draw list through an SDL renderer (the window's, or a software renderer on a surface):
// each pass clears its viewport if asked, each item is one SDL_RenderGeometry call. Textures are
// uploaded on first use and again when their version changes; uploads die with their texture or
// with this renderer, whichever goes first.
class SdlDrawListRenderer {
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    void Draw(const DrawList& list);
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Texture* Upload(Texture& texture);

    SDL_Renderer* renderer_;
    std::shared_ptr<int> alive_;
};

}  // namespace Engine
