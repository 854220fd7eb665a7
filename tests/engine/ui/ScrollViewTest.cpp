/*
 * Tests scrolling, masking and recycling of rows under a fixed 1080x1920 screen, along with
 * sprites inside labels. Positions are in canvas units with y upwards, and a content's anchored y
 * grows as it scrolls towards its end. Pointer events go straight to the event system with a frame
 * after each, and results are read from the layout, from recorded clicks or from pixels of an
 * offscreen render.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/UIFactory.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;
namespace UI = Engine::UI;

// A 600x600 scroll view in the middle of the 1080x1920 screen over a three-column grid of twelve
// 180x180 buttons (four rows, 780 tall: 180 more than the view).
class ScrollViewTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
        canvas = UI::NewCanvas("c", 0);
        Engine::Image* view =
            UI::NewImage("Viewport", canvas->transform(), {600, 600}, Engine::Color(1, 1, 1, 0));
        UI::Place(view->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 600});
        view->gameObject()->AddComponent<Engine::RectMask>();
        scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->viewport = UI::Rect(view->gameObject());
        // Without inertia the content stays where the finger leaves it, so positions can be
        // checked right after a drag.
        scroll->inertia = false;
        content = Grid("Content", view->transform(), 12);
        scroll->SetContent(content);
        // One frame lets the layout settle before a test asks for positions.
        Frames(1);
    }
    // Builds a grid with three columns under parent, whose cells record their index when clicked.
    // Used for the fixture's content and for a second one to switch to.
    Engine::RectTransform* Grid(const char* name, Engine::Transform* parent, int count) {
        Engine::GameObject* go = UI::NewElement(name, parent, {0, 0});
        Engine::RectTransform* rect = UI::Rect(go);
        // Anchored along the parent's top edge with the pivot at the top, the grid takes the
        // view's width and grows downwards. An anchored y of 0 therefore means scrolled to the
        // top.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 0});
        auto* grid = go->AddComponent<Engine::GridLayout>();
        grid->cellSize = {180, 180};
        grid->spacing = {20, 20};
        grid->columns = 3;
        for (int i = 0; i < count; ++i) {
            // The 50x50 size is deliberately not the cell size: the grid must overrule it with
            // 180x180.
            Engine::Image* cell = UI::NewImage("Cell", go->transform(), {50, 50}, Engine::Color::Red());
            auto* button = cell->gameObject()->AddComponent<Engine::Button>();
            // The index is copied, as the loop variable is gone by the time of a click.
            button->onClick.AddListener([this, i] { clicks.push_back(i); });
        }
        grid->Apply();
        return rect;
    }
    // The centre of a cell in world units at this moment. Layouts are updated first, and the
    // result has to be asked for again after a scroll, since the cell has moved.
    Vector2 CentreOf(int child) const {
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 c[4];
        static_cast<Engine::RectTransform*>(content->Children()[child])->GetWorldCorners(c);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A press at `from`, moved by `by` in five steps, a frame each, and lifted.
    void Drag(Vector2 from, Vector2 by) {
        Engine::EventSystem::ProcessPointer(0, PointerPhase::Down, from);
        Frames(1);
        for (int k = 1; k <= 5; ++k) {
            // The fifth move already reaches the full distance, so lifting the finger at the same
            // place adds no scrolling.
            Engine::EventSystem::ProcessPointer(0, PointerPhase::Move, from + by * (k / 5.0f));
            Frames(1);
        }
        Engine::EventSystem::ProcessPointer(0, PointerPhase::Up, from + by);
        Frames(1);
    }

    Engine::Canvas* canvas = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    std::vector<int> clicks;
};

TEST_F(ScrollViewTest, GridLaysCellsInRowsFromTheTopAndFitsItsHeight) {
    // 4 rows of 180 plus 3 gaps of 20.
    EXPECT_FLOAT_EQ(content->rect().height, 780);
    // The view's top edge is at y 960 + 300; the first row's centres 90 below it, 200 apart across.
    const Vector2 first = CentreOf(0), third = CentreOf(2), fourth = CentreOf(3);
    EXPECT_NEAR(first.x, 540 - 200, 0.01f);
    EXPECT_NEAR(first.y, 1260 - 90, 0.01f);
    EXPECT_NEAR(third.x, 540 + 200, 0.01f);
    EXPECT_NEAR(fourth.y, 1260 - 290, 0.01f);
    // The cell was made 50 wide, so 180 shows that the grid resized it.
    EXPECT_FLOAT_EQ(UI::Rect(content->Children()[5]->gameObject())->sizeDelta().x, 180);
}

TEST_F(ScrollViewTest, DragScrollsWithinTheEdgesAndTheReleaseClicksNothing) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag(CentreOf(0), {0, 90});
    EXPECT_TRUE(clicks.empty()) << "a scroll is no tap";
    EXPECT_NEAR(content->anchoredPosition().y, 90, 0.5f);
    // The content can travel 780 - 600 = 180, and the normalized position counts from 1 at the top
    // to 0 at the bottom: 1 - 90 / 180 = 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);

    // Far more than the 90 still left, so the content has to stop at 180. The next drag does the
    // same at the top.
    Drag(CentreOf(4), {0, 1000});
    EXPECT_NEAR(content->anchoredPosition().y, 180, 0.01f) << "the bottom row stops at the view's bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f);
    Drag(CentreOf(4), {0, -2000});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    EXPECT_TRUE(clicks.empty());

    // A finger that moves less than the threshold still taps.
    Drag(CentreOf(4), {0, 4});
    // The press and the release fall on the same button, and the small movement has not turned the
    // press into a scroll, so the click goes through.
    EXPECT_EQ(clicks, std::vector<int>{4});
}

TEST_F(ScrollViewTest, SwitchedContentScrollsOnItsOwnAndShortContentStaysAtTheTop) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 180, 0.01f);
    Engine::RectTransform* other = Grid("Other", content->parent(), 2);
    // Hides the old content without destroying it, as a tabbed view would, so that its scroll
    // position can be checked at the end.
    content->gameObject()->SetActive(false);
    scroll->SetContent(other);
    scroll->SetVerticalNormalizedPosition(0);
    // One row is 180 tall in a view of 600, so there is nothing to scroll and even position 0, the
    // bottom, leaves it at the top.
    EXPECT_NEAR(other->anchoredPosition().y, 0, 0.01f) << "one row fits: it stands at the top";
    // Starts on the second content's row, whose centre is at 1260 - 90 = 1170.
    Drag({540, 1170}, {0, 300});
    EXPECT_NEAR(other->anchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, 180, 0.01f) << "the hidden content keeps its place";
}

// The bottom row reaches 180 below the view: it is neither drawn nor hit there, in the draw list
// both backends draw.
TEST_F(ScrollViewTest, MaskClipsTheDrawingAndTheHitsToTheView) {
    auto* camGo = Engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color::Black();
    // Cell 9 opens the fourth row, so its centre is at 1260 - 90 - 3 * 200 = 570, and the view
    // ends at 960 - 300 = 660.
    const Vector2 hidden = CentreOf(9);  // 90 below the view's bottom edge
    ASSERT_LT(hidden.y, 660);
    EXPECT_EQ(Engine::EventSystem::Raycast(hidden), nullptr);
    // Cell 6 lies in the third row, inside the view. It shows that the miss above comes from the
    // mask and not from a raycast that finds nothing anywhere.
    ASSERT_NE(Engine::EventSystem::Raycast(CentreOf(6)), nullptr);

    // Half the canvas size in each direction, so canvas units are halved to get pixels.
    Engine::OffscreenRenderer off(540, 960);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    // Half scale, y down: the view spans pixels 330..630 down; row 3 would be drawn at 645..735.
    EXPECT_GT(off.GetPixel(270 - 100, 960 - 660 / 2 - 20).r, 200) << "inside the view, row 4 is drawn";
    // The cells are red on a black background, so a low red value means that the clipped row was
    // not drawn.
    EXPECT_LT(off.GetPixel(270 - 100, static_cast<int>(960 - hidden.y / 2)).r, 20);
}

// This test uses no fixture, so it resets the world itself, both before it builds its scene and
// after it is done.
TEST(LabelSpriteAsset, IndexedSpriteComesFromTheLabelsAssetAndAMissingOneIsReportedOnce) {
    Engine::World::Reset();
    Engine::Canvas::SetScreenSize(1080, 1920);
    auto* camGo = Engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color::Black();
    auto texture = std::make_shared<Engine::Texture>();
    // Four opaque green pixels in RGBA order, a colour that neither the background nor the digits
    // could be mistaken for.
    texture->SetPixels(2, 2, {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->name = "green";
    asset->sprites.push_back(Engine::Sprite::Create(texture));
    Engine::Canvas* canvas = UI::NewCanvas("c", 0);
    Engine::Label* label = UI::NewLabel("l", canvas->transform(), {400, 100}, "<sprite=0> 12", 80);
    label->spriteAsset = asset;
    label->alignment = Engine::TextAnchor::MiddleLeft;
    ASSERT_FALSE(label->Runs().empty());
    EXPECT_EQ(label->Runs()[0].spriteIndex, 0);
    // The sprite is as wide as the font size of 80.
    EXPECT_FLOAT_EQ(label->Runs()[0].width, 80);

    Engine::OffscreenRenderer off(1080, 1920);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    // The label's left edge is at x 340; its sprite is an 80-unit square in the middle of its line.
    Engine::Color32 px = off.GetPixel(380, 960);
    EXPECT_GT(px.g, 200);
    // Low red tells the green sprite from white text, which would pass the check on green alone.
    EXPECT_LT(px.r, 50);

    Engine::LogCapture logs;
    // The asset holds one sprite, so index 3 does not exist. Rendering twice shows that the
    // message is not repeated with every frame.
    label->SetText("<sprite=3> 12");
    off.RenderWorld();
    off.RenderWorld();
    EXPECT_EQ(logs.Count("has no sprite 3"), 1);
    Engine::World::Reset();
}

// Fifty 100-tall rows over a 300-tall view: only the rows in sight have views, and the views of
// rows that scroll out are loaded again with the rows that scroll in.
class RecyclingListTest : public Testing::WorldFixture, public Engine::IRecyclingListSource {
protected:
    // Registers the template for the cells, builds the view and connects the list to its scroll
    // rect and its source. Rows are not asked for here; the test calls ReloadData for that.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
        cell = Engine::Resources::RegisterTemplate("Tests/RecyclingCell", [](Engine::Transform* parent) {
            return UI::NewImage("Cell", parent, {400, 100}, Engine::Color::Red())->gameObject();
        });
        Engine::Canvas* canvas = UI::NewCanvas("c", 0);
        Engine::Image* view =
            UI::NewImage("Viewport", canvas->transform(), {400, 300}, Engine::Color(1, 1, 1, 0));
        UI::Place(view->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 300});
        scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->viewport = UI::Rect(view->gameObject());
        scroll->SetContent(UI::Rect(UI::NewElement("Content", view->transform())));
        list = view->gameObject()->AddComponent<Engine::RecyclingList>();
        list->scrollRect = scroll;
        list->SetSource(this, list);
    }
    int GetNumberOfCells(Engine::RecyclingList&) override { return 50; }
    float GetCellViewSize(Engine::RecyclingList&, int) override { return 100; }
    // Called by the list for a row that comes into sight. The list supplies a view for the
    // template, which may have served another row before, so the name is set every time.
    Engine::GameObject* GetCellView(Engine::RecyclingList& l, int index) override {
        Engine::GameObject* view = l.GetCellView(cell);
        view->name = "Row " + std::to_string(index);
        // A set of pointers: a reused view adds nothing, so its size is the number of distinct
        // views handed out.
        views.insert(view);
        return view;
    }
    // The row numbers of the active cells, in the list's own order.
    std::vector<int> InSight() const {
        std::vector<int> rows;
        for (const auto& c : list->ActiveCells()) rows.push_back(c.dataIndex);
        return rows;
    }

    const Engine::Template* cell = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RecyclingList* list = nullptr;
    std::set<Engine::GameObject*> views;
};

TEST_F(RecyclingListTest, OnlyTheRowsInSightHaveViewsAndTheyAreReused) {
    list->ReloadData();
    EXPECT_EQ(InSight(), (std::vector<int>{0, 1, 2}));
    // 50 rows of 100: the content has its full height although three rows have views.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 5000);
    const auto& first = list->ActiveCells()[1];
    // Row 1 reaches from 100 to 200 below the content's top, so its centre is at -150.
    EXPECT_FLOAT_EQ(UI::Rect(first.view.Get())->anchoredPosition().y, -150);

    scroll->content()->SetAnchoredPosition({0, 250});
    Frames(1);
    // The view now covers 250 to 550. Rows 2 and 5 are cut by its edges and still count as in
    // sight, which makes four.
    EXPECT_EQ(InSight(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(list->ActiveCells()[0].view->name, "Row 2");
    EXPECT_EQ(list->ActiveCells()[3].view->name, "Row 5");
    EXPECT_FLOAT_EQ(UI::Rect(list->ActiveCells()[3].view.Get())->anchoredPosition().y, -550);
    // 5000 - 300 = 4700 is the end of the scroll range. The jump leaves no earlier row in sight,
    // so the views must all change rows at once.
    scroll->content()->SetAnchoredPosition({0, 4700});
    Frames(1);
    EXPECT_EQ(InSight(), (std::vector<int>{47, 48, 49}));
    // Four is the largest number of rows seen at one time, so no more views than that are needed.
    EXPECT_LE(views.size(), 4u) << "views are handed back and loaded again";

    list->ReloadData();
    EXPECT_EQ(InSight(), (std::vector<int>{0, 1, 2}));
    // Reloading also takes the list back to its top.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0);
    EXPECT_LE(views.size(), 4u);
}

}  // namespace
