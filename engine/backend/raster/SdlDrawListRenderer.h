#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Vertex;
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
    // Uploads on first use and when the version changes; a file-backed picture drawn at a fraction
    // of its own size is rasterised near that size, again only when it is drawn larger.
    SDL_Texture* Upload(Texture& texture, float drawnScale = 1);
    // Draws one item's triangles, cut finer first where SDL's software raster would overflow.
    void DrawGeometry(SDL_Texture* tex, const Texture* texture, const SDL_Vertex* vertices,
                      uint32_t vertexCount, const int* indices, uint32_t indexCount, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::shared_ptr<int> alive_;
    // Scratch for cut geometry, kept between frames.
    std::vector<SDL_Vertex> cutVertices_;
    std::vector<int> cutIndices_;
    std::vector<int> rowStart_;
    bool warnedUncuttable_ = false;
};

}  // namespace Engine
