#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Rect.h"

struct SDL_Rect;

struct SDL_Renderer;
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
    // `targetFormat` is the SDL pixel format of the surface a software renderer draws into, when
    // the renderer has no window to ask (0: not known).
    explicit SdlDrawListRenderer(SDL_Renderer* renderer, uint32_t targetFormat = 0);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    void Draw(const DrawList& list);
    // Moves every upright copy in the list to the whole pixels SDL's software renderer draws it
    // at, which it places at the whole pixel its corner falls in, dropping the fraction of its
    // size: what is drawn does not change, and a copy that moved by less than a pixel leaves the
    // list as it was. An upright copy is a quad of one colour over an upright piece of its picture,
    // the right way round: an item of four corners, or a mesh of such quads on their own corners
    // laid out as particles are.
    static void SnapCopies(DrawList& list);
    // Draws only inside `areas` (target pixels, apart from each other), leaving every other pixel
    // as it was, for a target that keeps its picture between frames; the pixels come out as a
    // whole Draw makes them. Items that miss an area cost nothing there. Areas grow round items
    // a clip would change; when they come to cover most of the target, the whole list is drawn.
    void Draw(const DrawList& list, const std::vector<Rect>& areas);
    bool software() const { return software_; }
    // The areas the last Draw with areas drew in (grown as it needed); empty when it drew whole.
    const std::vector<Rect>& DrawnAreas() const { return settled_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Nine-slices and other meshes of whole upright pictures are drawn once into a picture of their
    // own and copied from it while they stay the same (software renderer, on by default).
    void SetItemCache(bool on);
    size_t CachedItems() const { return itemCache_.size(); }

private:
    // Uploads on first use and when the version changes; a file-backed picture drawn at a fraction
    // of its own size is rasterised near that size, again only when it is drawn larger.
    void DrawArea(const DrawList& list, const SDL_Rect* area);
    // The boxes of the item whose pixels depend on where a clip cuts them (see Draw with areas).
    void ClipSensitive(const DrawList& list, uint32_t item, std::vector<Rect>& out);
    SDL_Texture* Upload(Texture& texture, float drawnScale = 1);
    // Draws one item's triangles, cut finer first where SDL's software raster would overflow.
    void DrawGeometry(SDL_Texture* tex, const Texture* texture, const SDL_Vertex* vertices,
                      uint32_t vertexCount, const int* indices, uint32_t indexCount, const SDL_Rect& clip);

    struct CachedItem;
    // Draws the item from its kept picture, making it first if needed; false leaves it to be drawn
    // as pieces. `whole` is the item's clip in its pass, `clip` that cut by the area being drawn.
    bool DrawCached(const DrawList& list, uint32_t item, SDL_Texture* tex, const SDL_Rect& whole,
                    const SDL_Rect& clip);
    // Whether a kept picture can stand for the item: then `box` is where it goes, `found` the
    // matching picture kept (null: none yet), and localVertices_ the item from the box's corner.
    bool Keepable(const DrawList& list, uint32_t item, SDL_Texture* tex, const SDL_Rect& whole, SDL_Rect& box,
                  CachedItem*& found);
    SDL_Rect WholeClip(const DrawList& list, uint32_t item) const;
    // A mesh of upright copies each on its own corners (particles): each copy is drawn from a
    // picture of its piece at its size, kept while copies of that piece and size come, so no
    // copy is scaled as it is drawn and an area may cut any of them.
    bool QuadMesh(const DrawList& list, uint32_t item) const;
    // Whether every copy of such a mesh is drawn from a picture (none is cut by its own clip).
    bool QuadsKept(const DrawList& list, uint32_t item, SDL_Texture* tex, const SDL_Rect& whole);
    bool DrawQuads(const DrawList& list, uint32_t item, SDL_Texture* tex, const SDL_Rect& whole,
                   const SDL_Rect& clip);
    // A transparent picture of `width` x `height` made the target, `tex` set to be copied into it
    // as it is; the caller draws and then makes `target` the target again.
    SDL_Texture* BeginPicture(SDL_Texture* tex, int width, int height, SDL_Texture*& target);
    // The picture of `src` of the upload scaled to `width` x `height`; `kept` false when there
    // was no room to keep it (the caller lets it go).
    SDL_Texture* PieceAtSize(const Texture* texture, SDL_Texture* tex, const SDL_Rect& src, int width,
                             int height, bool& kept);
    void AgeItemCache();
    // Room for one more kept picture, letting the least recently drawn go if need be.
    bool MakeRoom();
    struct CachedItem {
        const Texture* texture = nullptr;
        uint32_t version = 0;
        SDL_Texture* source = nullptr;  // the upload it was drawn from
        int width = 0, height = 0;
        std::vector<SDL_Vertex> vertices;  // white, from the picture's top-left pixel
        std::vector<int> indices;
        SDL_Texture* picture = nullptr;  // made the second time the item is drawn
        uint64_t used = 0;
        // A particle's piece at one size (this part of the upload), not a whole item.
        bool piece = false;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    };

    SDL_Renderer* renderer_;
    bool cacheFits_ = false;  // the target's format is the uploads', so a kept picture blends alike
    bool cacheOn_ = true;
    uint64_t frame_ = 0;
    std::vector<CachedItem> itemCache_;
    std::vector<SDL_Vertex> localVertices_;
    bool software_ = false;
    std::shared_ptr<int> alive_;
    // Scratch for cut geometry, kept between frames.
    std::vector<SDL_Vertex> cutVertices_;
    std::vector<int> cutIndices_;
    std::vector<int> culledIndices_;  // the pairs of triangles that reach the clip
    std::vector<int> rowStart_;
    std::vector<Rect> settled_;
    std::vector<Rect> sensitive_;
    uint64_t resized_ = 0;  // uploads made again at another size, same picture
    bool warnedUncuttable_ = false;
};

}  // namespace Engine
