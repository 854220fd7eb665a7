/*
 * Builds small scenes and checks what the render pipeline makes of them: the order and content of
 * the DrawList, its passes, its hash, its item boxes and the damage between two frames. Tests
 * either call RenderPipeline::Build on the fixture's list and inspect the data, or render through
 * OffscreenRenderer and read pixels. World y points up and pixel y points down, so a world point
 * (x, y) is expected at pixel (270 + 100x, 480 - 100y). Layers and draw sources are global state,
 * which the fixture restores after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

// 540x960 with camera size 4.8: 100 pixels per world unit, origin at pixel (270, 480).
class DrawListTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* go = GameObject::Create("Cam");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
        cam->orthographicSize = 4.8f;
        cam->backgroundColor = Color::Black();
        // One white sprite serves every MakeSprite call, so a drawn colour comes straight from the
        // renderer or material tint, and a change to its texture reaches all of them.
        square = Sprite::Create(Texture::Solid(100, 100, 255, 255, 255));
    }
    void TearDown() override {
        // Sources are registered with the pipeline, not with the world, and may capture a test's
        // locals by reference. One left behind would be called in a later test after those locals
        // are gone.
        for (int token : sources) RenderPipeline::RemoveSource(token);
        SortingLayer::SetLayers({"Default"});
        WorldFixture::TearDown();
    }
    SpriteRenderer* MakeSprite(const char* name, Vector3 at, const char* layer = "Default", int order = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = square;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    LineRenderer* MakeLine(std::vector<Vector3> points, float width, Color color) {
        auto* r = GameObject::Create("Line")->AddComponent<LineRenderer>();
        r->startWidth = r->endWidth = width;
        r->startColor = r->endColor = color;
        r->SetPositions(points.data(), static_cast<int>(points.size()));
        return r;
    }
    // World x of each item's first vertex, in draw order, for the camera pass.
    std::vector<float> DrawnCentres() {
        // Rebuilds the shared list, so references into an earlier build must not be used after
        // this call. The fixture has one camera, whose pass comes first; the overlay pass follows
        // it and is left out here.
        RenderPipeline::Build(list, 540, 960);
        std::vector<float> xs;
        const DrawPass& pass = list.Passes().front();
        for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawItem& item = list.Items()[i];
            float sum = 0;
            for (uint32_t v = 0; v < item.vertexCount; ++v) sum += list.Vertices()[item.firstVertex + v].x;
            // The mean x of the item's vertices, turned back from pixels to world units and
            // rounded: a mean of 570 gives (570 - 270) / 100 = 3. An item needs at least one
            // vertex, or this divides by zero.
            xs.push_back(std::round((sum / item.vertexCount - 270) / 100));
        }
        return xs;
    }

    Camera* cam = nullptr;
    std::shared_ptr<Sprite> square;
    // Reused by every Build in a test, so its passes, items and vertices describe the latest build
    // only. Copy out a value that must be compared across builds.
    DrawList list;
    // Tokens from AddSource. A test that adds a source must push its token here for TearDown to
    // remove it.
    std::vector<int> sources;
};

// Each sprite's x identifies it in the result. "back" comes first despite order 100 and "front"
// last despite -100, because the layer outranks the order. "low" leads its layer with order -1. Of
// the three with order 5, "far" is 14 units from the camera against 10 and is drawn first; "late"
// and "later" tie on everything, so the one created first goes first.
TEST_F(DrawListTest, Sort_ByLayerThenOrderThenDistanceThenCreation) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    MakeSprite("front", {1, 0, 0}, "Front", -100);
    MakeSprite("late", {2, 0, 0}, "Default", 5);
    MakeSprite("far", {3, 0, 4}, "Default", 5);
    MakeSprite("later", {4, 0, 0}, "Default", 5);
    MakeSprite("low", {-1, 0, 0}, "Default", -1);
    MakeSprite("back", {-2, 0, 0}, "Back", 100);
    EXPECT_EQ(DrawnCentres(), (std::vector<float>{-2, -1, 3, 2, 4, 1}));
}

TEST_F(DrawListTest, Build_SkipsWhatIsHiddenAndWhatTheCameraIgnores) {
    MakeSprite("shown", {0, 0, 0});
    MakeSprite("disabled", {1, 0, 0})->SetEnabled(false);
    MakeSprite("inactive", {2, 0, 0})->gameObject()->SetActive(false);
    MakeSprite("culled", {3, 0, 0})->gameObject()->layer = 5;
    // Destroy, unlike DestroyImmediate, leaves the object in place until later in the frame. It
    // must already be missing from the build before Frames(1) as well as from the one after it.
    Object::Destroy(MakeSprite("destroyed", {4, 0, 0})->gameObject());
    SpriteRenderer* clear = MakeSprite("transparent", {-1, 0, 0});
    clear->color = Color::Clear();
    // Clears only bit 5, the layer given to "culled"; objects on the other layers stay visible.
    cam->cullingMask = ~(1u << 5);
    EXPECT_EQ(DrawnCentres(), std::vector<float>{0});
    Frames(1);
    EXPECT_EQ(DrawnCentres(), std::vector<float>{0});
}

TEST_F(DrawListTest, Build_UnknownSortingLayerDrawsAsDefaultAndLogsOnce) {
    LogCapture log;
    // Treated as Default, its order 1 puts it after "b" with order 0, hence {2, 1}. The second
    // build below checks that the warning is not repeated every frame.
    MakeSprite("a", {1, 0, 0}, "Nowhere", 1);
    MakeSprite("b", {2, 0, 0}, "Default", 0);
    EXPECT_EQ(DrawnCentres(), (std::vector<float>{2, 1}));
    DrawnCentres();
    EXPECT_EQ(log.Count("unknown sorting layer 'Nowhere'"), 1);
}

TEST_F(DrawListTest, Sources_DrawInEachCameraPassAndInTheOverlayAfterThem) {
    std::vector<bool> sawCamera;
    // The source runs once per pass: with a camera in the camera pass, with a null camera in the
    // overlay. BeginItem has to come before the vertices, since they are added to the item it
    // opened.
    sources.push_back(RenderPipeline::AddSource([&](DrawContext& ctx) {
        sawCamera.push_back(ctx.camera != nullptr);
        ctx.list.BeginItem(ctx.Key(0, 0, 0), nullptr);
        Color32 c = Color::Blue();
        uint32_t a = ctx.list.AddVertex(10, 10, c), b = ctx.list.AddVertex(60, 10, c),
                 d = ctx.list.AddVertex(10, 60, c);
        ctx.list.AddTriangle(a, b, d);
    }));
    // Fails in both passes, which gives the two log lines expected below. The exception must not
    // stop the sprite or the other source: the camera pass still has the sprite and the triangle,
    // the overlay the triangle alone.
    sources.push_back(RenderPipeline::AddSource([](DrawContext&) { throw std::runtime_error("boom"); }));
    MakeSprite("s", {0, 0, 0});
    LogCapture log;
    RenderPipeline::Build(list, 540, 960);
    EXPECT_EQ(sawCamera, (std::vector<bool>{true, false}));
    ASSERT_EQ(list.Passes().size(), 2u);
    EXPECT_EQ(list.Passes()[0].itemCount, 2u);
    EXPECT_EQ(list.Passes()[1].itemCount, 1u);
    // Clearing here would wipe out what the camera passes have drawn.
    EXPECT_FALSE(list.Passes()[1].clearColor);
    EXPECT_EQ(log.Count("draw source failed: boom"), 2);
}

TEST_F(DrawListTest, Cameras_DrawInDepthOrderEachInItsViewport) {
    cam->rect = {0, 0.5f, 1, 0.5f};  // top half
    cam->depth = 1;
    // Made after the first camera but left at depth 0, so being drawn first shows that depth
    // decides, not creation.
    auto* go = GameObject::Create("Second");
    auto* bottom = go->AddComponent<Camera>();
    bottom->rect = {0, 0, 1, 0.5f};
    bottom->backgroundColor = Color::Green();
    OffscreenRenderer off(540, 960);
    off.RenderWorld();
    const auto& passes = off.drawList().Passes();
    // Two camera passes and the overlay.
    ASSERT_EQ(passes.size(), 3u);
    // Camera rects count y from the bottom and pass viewports from the top, so the lower half, y 0
    // to 0.5, becomes pixel rows 480 to 960.
    EXPECT_EQ(passes[0].viewport, Rect(0, 480, 540, 480));  // the bottom camera, depth 0, first
    EXPECT_EQ(passes[1].viewport, Rect(0, 0, 540, 480));
    EXPECT_EQ(off.GetPixel(10, 900), Color32(0, 255, 0));
    EXPECT_EQ(off.GetPixel(10, 10), Color32(0, 0, 0));
}

TEST_F(DrawListTest, Material_ChangesReachEveryRendererSharingIt) {
    auto material = std::make_shared<Material>();
    SpriteRenderer* a = MakeSprite("a", {-1, 0, 0});
    SpriteRenderer* b = MakeSprite("b", {1, 0, 0});
    a->sharedMaterial = b->sharedMaterial = material;
    // Set after both renderers were given the material, so they must read it when drawing. The
    // sprites at x = -1 and 1 are centred on pixel columns 170 and 370.
    material->color = Color(1, 0, 0, 1);
    OffscreenRenderer off(540, 960);
    off.RenderWorld();
    EXPECT_EQ(off.GetPixel(170, 480), Color32(255, 0, 0));
    EXPECT_EQ(off.GetPixel(370, 480), Color32(255, 0, 0));
}

// A thick zigzag drawn offscreen: every pixel along its centre line and within its width is the
// line's colour, so no join leaves a crack, and round caps reach half a width past the ends.
TEST_F(DrawListTest, Line_ThickPolylineIsSolidAcrossJoinsAndCaps) {
    std::vector<Vector3> points;
    // The added 0.03 * i gives rising and falling segments different slopes, 1.03 / 0.4 against
    // -0.97 / 0.4, so the joins are not mirror images of each other.
    for (int i = 0; i <= 12; ++i) points.push_back({-2.4f + 0.4f * i, (i % 2 ? 0.5f : -0.5f) + 0.03f * i, 0});
    MakeLine(points, 0.3f, Color::Red());
    OffscreenRenderer off(540, 960);
    off.RenderWorld();
    int misses = 0;
    // A segment is about 110 pixels long, so a step of 0.005 moves roughly half a pixel and does
    // not jump over a crack. The largest offset across, 0.12, stays 3 pixels inside the half width
    // of 0.15, which keeps the samples clear of the line's edge. Misses are counted so that a
    // broken join gives one failure, not thousands.
    for (size_t k = 0; k + 1 < points.size(); ++k)
        for (float t = 0; t <= 1; t += 0.005f)
            for (float across : {-0.12f, -0.06f, 0.0f, 0.06f, 0.12f}) {
                Vector3 a = points[k], b = points[k + 1];
                Vector3 d = (b - a).Normalized();
                // {-d.y, d.x} is the segment's direction turned by a quarter, so across moves the
                // sample sideways from the centre line.
                Vector3 p = Vector3::LerpUnclamped(a, b, t) + Vector3{-d.y, d.x, 0} * across;
                int x = static_cast<int>(std::floor(270 + p.x * 100)),
                    y = static_cast<int>(std::floor(480 - p.y * 100));
                if (off.GetPixel(x, y) != Color32(255, 0, 0)) ++misses;
            }
    EXPECT_EQ(misses, 0);
    // Start cap: 0.15 units (15 px) back along the first segment's direction.
    Vector3 a = points[0], d = (points[1] - points[0]).Normalized();
    // Samples the pixel this many units behind the first point: 12 pixels is within the 15 pixel
    // cap, 18 is past it and shows the background.
    auto at = [&](float back) {
        Vector3 p = a - d * back;
        return off.GetPixel(static_cast<int>(std::floor(270 + p.x * 100)),
                            static_cast<int>(std::floor(480 - p.y * 100)));
    };
    EXPECT_EQ(at(0.12f), Color32(255, 0, 0));
    EXPECT_EQ(at(0.18f), Color32(0, 0, 0));
}

TEST_F(DrawListTest, Line_TiledTextureStaysInsideOneCopyPerTriangle) {
    LineRenderer* line = MakeLine({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}}, 0.2f, Color::White());
    auto material = std::make_shared<Material>();
    material->mainTexture = square;
    material->mainTextureScale = {2.5f, 1};
    line->sharedMaterial = material;
    line->textureMode = LineTextureMode::Tile;
    RenderPipeline::Build(list, 540, 960);
    // The line is cut into pieces at the texture's copies, yet all of them must stay in a single
    // item.
    ASSERT_EQ(list.Passes()[0].itemCount, 1u);
    const DrawItem& item = list.Items()[0];
    EXPECT_EQ(item.texture, square->texture.get());
    for (uint32_t i = 0; i < item.indexCount; ++i) {
        // Indices count from the item's own firstVertex, not from the start of the list's
        // vertices.
        const DrawVertex& v = list.Vertices()[item.firstVertex + list.Indices()[item.firstIndex + i]];
        ASSERT_GE(v.u, 0.0f);
        ASSERT_LE(v.u, 1.0f);
    }
    // 2 * sqrt(5) units at 2.5 copies per unit: 12 copies, so at least 12 pieces of 4 triangles.
    EXPECT_GE(item.indexCount / 3, 12u * 4u);
}

TEST_F(DrawListTest, Line_LoopHasNoCapsAndLocalSpaceFollowsTheTransform) {
    LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.1f, Color::White());
    line->loop = true;
    line->useWorldSpace = false;
    // Moves the local corner (0, 0) to (-1, -1), pixel (170, 580), and (0, 1) to pixel (170, 480).
    // The closing edge therefore runs down column 170, and row 530 is its middle.
    line->transform()->SetPosition({-1, -1, 0});
    OffscreenRenderer off(540, 960);
    off.RenderWorld();
    // The closing edge from (0,1) to (0,0), moved by (-1,-1): x = -1 between y = -1 and 0.
    EXPECT_EQ(off.GetPixel(170, 530), Color32(255, 255, 255));
    // No cap sticks out past the first corner along the closing edge.
    EXPECT_EQ(off.GetPixel(170, 590), Color32(0, 0, 0));
    EXPECT_EQ(off.GetPixel(270 - 100 + 50, 480 + 50), Color32(0, 0, 0));  // inside the square
}

// The window skips a frame whose hash matches the last one shown, so any change a player could see
// must change the hash, and rebuilding an unchanged scene must not.
TEST_F(DrawListTest, Hash_FollowsEverythingDrawnAndNothingElse) {
    SpriteRenderer* sprite = MakeSprite("s", {0, 0, 0});
    RenderPipeline::Build(list, 540, 960);
    const uint64_t shown = list.Hash();
    RenderPipeline::Build(list, 540, 960);
    EXPECT_EQ(list.Hash(), shown);

    // Returns whether the change altered the hash. It also undoes the change, rebuilds and checks
    // that the hash is back at shown, so each call leaves the scene ready for the next one.
    auto changed = [&](auto change, auto undo) {
        change();
        RenderPipeline::Build(list, 540, 960);
        const uint64_t h = list.Hash();
        undo();
        RenderPipeline::Build(list, 540, 960);
        EXPECT_EQ(list.Hash(), shown);
        return h != shown;
    };
    EXPECT_TRUE(changed(
        [&] {
            // One hundredth of a unit, a single pixel here, must be enough.
            sprite->transform()->SetPosition({0.01f, 0, 0});
        },
        [&] {
            sprite->transform()->SetPosition({0, 0, 0});
        }));
    EXPECT_TRUE(
        changed([&] { sprite->color = Color(1, 1, 1, 0.5f); }, [&] { sprite->color = Color::White(); }));
    EXPECT_TRUE(changed([&] { cam->backgroundColor = Color::Blue(); },
                        [&] { cam->backgroundColor = Color::Black(); }));
    EXPECT_TRUE(changed([&] { sprite->SetEnabled(false); }, [&] { sprite->SetEnabled(true); }));
    // Same geometry, new pixels.
    std::vector<uint8_t> px(100 * 100 * 4, 255);
    // The sprite and its texture object stay the same, so the hash has to take in the state of the
    // texture itself. Nothing undoes this step, which is why it follows all the calls to changed.
    square->texture->SetPixels(100, 100, px);
    RenderPipeline::Build(list, 540, 960);
    EXPECT_NE(list.Hash(), shown);
    // An emptied list of the same size must not pass for the frame that was shown.
    list.Reset(540, 960);
    EXPECT_NE(list.Hash(), shown);
}

// The boxes are worked out once per finished list; a list that grows or is clipped after one was
// asked for must not answer with the old box.
TEST_F(DrawListTest, ItemBounds_FollowTheListAsItGrowsAndIsClipped) {
    DrawList l;
    l.Reset(100, 100);
    l.BeginItem({}, nullptr);
    l.AddTriangle(l.AddVertex(10, 10, Color32(255, 255, 255)), l.AddVertex(20, 10, Color32(255, 255, 255)),
                  l.AddVertex(10, 20, Color32(255, 255, 255)));
    // Boxes reach one pixel past the outermost vertices on each side: corners from 10 to 20 give 9
    // to 21.
    EXPECT_EQ(l.ItemBounds(0), Rect::MinMaxRect(9, 9, 21, 21));
    const uint32_t far = l.AddVertex(60, 70, Color32(255, 255, 255));
    // Reuses two corners of the first triangle. C++ does not fix the order in which the AddVertex
    // arguments above are evaluated, so 0 and 1 may be any two of the three; the box comes out the
    // same because that triangle already covers them all.
    l.AddTriangle(0, 1, far);
    EXPECT_EQ(l.ItemBounds(0), Rect::MinMaxRect(9, 9, 61, 71));
    l.BeginItem({}, nullptr);
    l.AddTriangle(l.AddVertex(80, 80, Color32(255, 255, 255)), l.AddVertex(90, 80, Color32(255, 255, 255)),
                  l.AddVertex(80, 90, Color32(255, 255, 255)));
    EXPECT_EQ(l.ItemBounds(1), Rect::MinMaxRect(79, 79, 91, 91));
    // Cuts every item from index 0 on. The first box is trimmed from 61 and 71 to 30; the second
    // starts at 79, wholly outside, and becomes an empty Rect.
    l.ClipItemsFrom(0, Rect::MinMaxRect(0, 0, 30, 30));
    EXPECT_EQ(l.ItemBounds(0), Rect::MinMaxRect(9, 9, 30, 30));
    EXPECT_EQ(l.ItemBounds(1), Rect());
}

// A line keeps its triangles while nothing they come from changes; each such change must make
// new ones, and undoing it must give the old ones back.
TEST_F(DrawListTest, Line_KeptTrianglesFollowEveryChangeToWhatTheyComeFrom) {
    LineRenderer* line = MakeLine({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}}, 0.2f, Color::White());
    auto material = std::make_shared<Material>();
    material->mainTexture = square;
    line->sharedMaterial = material;
    // Points have to be in local space, or moving the line's transform below would change nothing.
    line->useWorldSpace = false;
    RenderPipeline::Build(list, 540, 960);
    const uint64_t shown = list.Hash();
    RenderPipeline::Build(list, 540, 960);
    // Stops the test here if an unchanged scene does not repeat its hash, since every comparison
    // below relies on that.
    ASSERT_EQ(list.Hash(), shown);

    // what names the failing row in the trace. The closures use the test's locals by reference, so
    // the table must not outlive the test body.
    struct Change {
        const char* what;
        std::function<void()> change, undo;
    };
    // Each undo must restore the exact starting value, including defaults not set above, such as 4
    // cap vertices, Stretch and a scale of {1, 1}; if a default changes, its undo has to follow.
    // For the point count, going from 3 to 2 and back is expected to bring the third point back as
    // it was.
    const Change changes[] = {
        {"a point",
         [&] {
             line->SetPosition(1, {0, 1.5f, 0});
         },
         [&] {
             line->SetPosition(1, {0, 1, 0});
         }},
        {"the point count", [&] { line->SetPositionCount(2); }, [&] { line->SetPositionCount(3); }},
        {"the width", [&] { line->endWidth = 0.4f; }, [&] { line->endWidth = 0.2f; }},
        {"the colour", [&] { line->startColor = Color::Red(); }, [&] { line->startColor = Color::White(); }},
        {"the loop", [&] { line->loop = true; }, [&] { line->loop = false; }},
        {"the caps", [&] { line->numCapVertices = 0; }, [&] { line->numCapVertices = 4; }},
        {"the tiling", [&] { line->textureMode = LineTextureMode::Tile; },
         [&] { line->textureMode = LineTextureMode::Stretch; }},
        {"the texture scale",
         [&] {
             material->mainTextureScale = {3, 1};
         },
         [&] {
             material->mainTextureScale = {1, 1};
         }},
        {"the material tint", [&] { material->color = Color::Green(); },
         [&] { material->color = Color::White(); }},
        {"the transform",
         [&] {
             line->transform()->SetPosition({0.5f, 0, 0});
         },
         [&] {
             line->transform()->SetPosition({0, 0, 0});
         }},
        {"the camera",
         [&] {
             cam->transform()->SetPosition({0, 0.5f, -10});
         },
         [&] {
             cam->transform()->SetPosition({0, 0, -10});
         }},
        {"the texture", [&] { material->mainTexture.reset(); }, [&] { material->mainTexture = square; }},
    };
    // Building after both the change and the undo means each row starts from the same triangles,
    // so a row that fails to follow its change cannot hide behind the previous one.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        RenderPipeline::Build(list, 540, 960);
        EXPECT_NE(list.Hash(), shown);
        c.undo();
        RenderPipeline::Build(list, 540, 960);
        EXPECT_EQ(list.Hash(), shown);
    }
}

// The software window redraws what DrawDamage names: a moved sprite gives the boxes it left and
// entered, an unchanged frame none, and anything it cannot compare a whole redraw.
TEST_F(DrawListTest, Damage_NamesTheBoxesAnItemLeftAndEnteredAndNothingElse) {
    SpriteRenderer* moving = MakeSprite("moving", {0, 0, 0});
    MakeSprite("still", {-2, 3, 0});
    // Remembers the list from the previous Compare, so one object has to see the frames in order.
    // Compare returns false when the whole frame must be redrawn; when it returns true, areas
    // holds the boxes to redraw.
    DrawDamage damage;
    std::vector<Rect> areas;
    RenderPipeline::Build(list, 540, 960);
    EXPECT_FALSE(damage.Compare(list, areas)) << "the first list is drawn whole";
    RenderPipeline::Build(list, 540, 960);
    ASSERT_TRUE(damage.Compare(list, areas));
    EXPECT_TRUE(areas.empty());

    const uint32_t index = 0;  // the moving sprite sorts first (same layer and order, made first)
    // Copied before the next Build overwrites the list.
    const Rect was = list.ItemBounds(index);
    moving->transform()->SetPosition({0.5f, 0, 0});
    RenderPipeline::Build(list, 540, 960);
    const Rect now = list.ItemBounds(index);
    ASSERT_TRUE(damage.Compare(list, areas));
    ASSERT_EQ(areas.size(), 1u) << "the two boxes overlap, so they are one area";
    // The move is along x only, so the area joins the old and new boxes horizontally and keeps the
    // old top and bottom.
    EXPECT_EQ(areas[0], Rect::MinMaxRect(std::min(was.xMin(), now.xMin()), was.yMin(),
                                         std::max(was.xMax(), now.xMax()), was.yMax()));

    RenderPipeline::Build(list, 540, 720);
    EXPECT_FALSE(damage.Compare(list, areas)) << "a new size";
    // The refused comparison still made the new size the baseline, so the next list of that size
    // can be compared again.
    RenderPipeline::Build(list, 540, 720);
    EXPECT_TRUE(damage.Compare(list, areas));
    // Drops the baseline: the very list that has just compared well now asks for a whole redraw.
    damage.Invalidate();
    EXPECT_FALSE(damage.Compare(list, areas));
}

}  // namespace
