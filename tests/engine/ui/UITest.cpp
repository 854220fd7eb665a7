/*
 * Checks the UI's hit testing, pointer routing, rect layout and label text by building small trees
 * of canvases and reading back what the engine reports. Input tests feed pointer phases to the
 * event system and compare the log that the probes write, or ask directly which graphic lies under
 * a point. Layout tests refresh the canvases by hand and then read world corners. Screen size and
 * scene table are global to the process, so the fixture sets the size before each test and the
 * last test checks that a world reset clears both.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

class Probe : public Engine::Behaviour,
              public Engine::IPointerDownHandler,
              public Engine::IDragHandler,
              public Engine::IPointerUpHandler {
public:
    // Borrowed from the fixture. The handlers use it unchecked, so it must be set before any
    // pointer event can reach the probe.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Only the down entry carries the pointer id: pointer 2 on probe "a" logs "a:down2", but its
    // later entries are plain "a:drag" and "a:up".
    void OnPointerDown(Engine::PointerEventData& e) override {
        log->push_back(name + ":down" + std::to_string(e.pointerId));
    }
    void OnDrag(Engine::PointerEventData&) override { log->push_back(name + ":drag"); }
    void OnPointerUp(Engine::PointerEventData&) override { log->push_back(name + ":up"); }
};

class UITest : public Testing::WorldFixture {
protected:
    // At 1080x1920 the canvas scale is 1, so one UI unit is one pixel and the centre is (540,
    // 960). The pointer positions in the tests count on this.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
    }
    // The image gives the ray something to hit and the probe on the same object receives the
    // events. The position is an offset from the parent's centre: {-200, 0} on a full-size canvas
    // puts the middle at x 340.
    Probe* MakeProbe(Engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
        auto* img = UI::NewImage(name, parent, size);
        UI::Place(img->gameObject(), {0.5f, 0.5f}, pos, size);
        auto* p = img->gameObject()->AddComponent<Probe>();
        p->log = &log;
        p->name = name;
        return p;
    }
    // All probes of a test write here, so comparing the whole list checks who was called, in which
    // order, and that nobody else was.
    std::vector<std::string> log;
};

// Both probes on the higher canvas cover the same square, so the later sibling has to win there.
TEST_F(UITest, TopmostTargetWinsByCanvasOrderThenSiblingOrder) {
    auto* low = UI::NewCanvas("low", 5);
    auto* high = UI::NewCanvas("high", 10);
    MakeProbe(low->transform(), "low", {0, 0}, {400, 400});
    MakeProbe(high->transform(), "under", {0, 0}, {200, 200});
    MakeProbe(high->transform(), "over", {0, 0}, {200, 200});
    Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Down, {540, 960});
    Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Up, {540, 960});
    // x 690 is outside the 200-wide probes (440 to 640) but inside the 400-wide one (340 to 740).
    // The up before it ends the first press, so this down picks a new target.
    Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Down,
                                        {540 + 150, 960});  // only the low canvas
    EXPECT_EQ(log, (std::vector<std::string>{"over:down0", "over:up", "low:down0"}));
}

// The blocker is fully transparent and has no handler, yet it still takes the hit from the field
// below it.
TEST_F(UITest, BlockingPanelSwallowsAndDisabledGroupTakesNothing) {
    auto* canvas = UI::NewCanvas("c", 0);
    MakeProbe(canvas->transform(), "field", {0, 0}, {1080, 1920});
    auto* blocker = UI::NewImage("blocker", canvas->transform(), {1080, 1920}, Engine::Color::Clear());
    Engine::EventSystem::ProcessPointer(1, Engine::PointerPhase::Down, {100, 100});
    EXPECT_TRUE(log.empty());
    auto* group = blocker->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    // Ends the press that the blocker took. The field logs no up for it, although the group
    // already lets touches through by now.
    Engine::EventSystem::ProcessPointer(1, Engine::PointerPhase::Up, {100, 100});
    Engine::EventSystem::ProcessPointer(1, Engine::PointerPhase::Down, {100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"field:down1"}));
}

TEST_F(UITest, MovesStayWithTheElementThatTookTheDown) {
    auto* canvas = UI::NewCanvas("c", 0);
    MakeProbe(canvas->transform(), "a", {-200, 0}, {200, 200});
    MakeProbe(canvas->transform(), "b", {200, 0}, {200, 200});
    Engine::EventSystem::ProcessPointer(2, Engine::PointerPhase::Down, {340, 960});
    // x 740 lies over "b" (640 to 840), but the press began on "a" (240 to 440), so "a" gets both
    // the drag and the up.
    Engine::EventSystem::ProcessPointer(2, Engine::PointerPhase::Move, {740, 960});
    Engine::EventSystem::ProcessPointer(2, Engine::PointerPhase::Up, {740, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"a:down2", "a:drag", "a:up"}));
}

TEST_F(UITest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    auto* canvas = UI::NewCanvas("c", 0);
    auto* img = UI::NewImage("btn", canvas->transform(), {300, 150});
    auto* button = img->gameObject()->AddComponent<Engine::Button>();
    // Links the button's state to this image; the DrawColor check at the end depends on it.
    button->targetGraphic = img;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The move carries the pointer to the release point before the up, as a real finger would, so
    // a press can start on the button and end outside it.
    auto press = [](Vector2 down, Vector2 up) {
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Down, down);
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Move, up);
        Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Up, up);
    };
    press({540, 960}, {540, 960});
    // Pressed on the button but let go far outside it, so the count stays at the 1 from the press
    // before.
    press({540, 960}, {100, 100});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    press({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(img->DrawColor().a, button->disabledColor.a);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);  // the game's own colour is left alone
}

// Between two hit tests with no frame between them, each change to the tree shows at once: the
// hit order and the layout are kept from the last test only while nothing they read changed.
TEST_F(UITest, HitTestsFollowTreeAndSizeChangesBetweenMoves) {
    auto* canvas = UI::NewCanvas("c", 0);
    MakeProbe(canvas->transform(), "under", {0, 0}, {1080, 1920});
    auto* panel = UI::NewElement("panel", canvas->transform(), {400, 400});
    UI::Place(panel, {0.5f, 0.5f}, {0, 0}, {400, 400});
    Probe* over = MakeProbe(panel->transform(), "over", {0, 0}, {400, 400});
    UI::Fill(over->gameObject());
    // Has the same order as the first canvas, so the checks after the panel moves here also need
    // the later canvas to be on top.
    auto* other = UI::NewCanvas("other", 0);
    // Casts a ray and nothing more: no frame and no layout call, so a stale order or size would
    // show in the returned name.
    auto top = [](Vector2 at) {
        Engine::Graphic* g = Engine::EventSystem::Raycast(at);
        return g ? g->gameObject()->name : std::string("none");
    };
    // The panel spans x 340 to 740 at first, which leaves x 840 outside. At 800 wide it spans 140
    // to 940 and takes that point in.
    const Vector2 centre{540, 960}, aside{540 + 300, 960};
    EXPECT_EQ(top(centre), "over");
    EXPECT_EQ(top(aside), "under");
    // The panel grows: the child that fills it now covers the point beside it.
    UI::Rect(panel)->SetSizeDelta({800, 400});
    EXPECT_EQ(top(aside), "over");
    over->GetComponent<Engine::Graphic>()->SetEnabled(false);
    EXPECT_EQ(top(centre), "under");
    over->GetComponent<Engine::Graphic>()->SetEnabled(true);
    panel->SetActive(false);
    EXPECT_EQ(top(centre), "under");
    panel->SetActive(true);
    // The group sits on the parent, so this also checks that its setting reaches the child's
    // graphic.
    panel->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(top(centre), "under");
    Engine::Object::DestroyImmediate(panel->GetComponent<Engine::CanvasGroup>());
    EXPECT_EQ(top(centre), "over");
    // Moved to a canvas of its own, it still fills its panel there.
    UI::Rect(panel)->SetParent(other->transform(), false);
    EXPECT_EQ(top(aside), "over");
    Engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(top(centre), "under");
}

struct LayoutCase {
    int w, h;
};

TEST_F(UITest, AnchorsAndPivotsPlaceRectsAtEveryWindowSize) {
    for (LayoutCase s : {LayoutCase{1080, 1920}, LayoutCase{540, 960}, LayoutCase{1200, 1920},
                         LayoutCase{540, 1170}, LayoutCase{720, 960}}) {
        // Drops the canvas of the previous size. It has to come before SetScreenSize, because a
        // reset puts the screen back to 1080x1920.
        Engine::World::Reset();
        Engine::Canvas::SetScreenSize(s.w, s.h);
        auto* canvas = UI::NewCanvas("c", 0);
        // Top-right corner, pivot at its own top-right, 20 units in.
        auto* corner = UI::NewElement("corner", canvas->transform(), {200, 100});
        UI::Place(corner, {1, 1}, {-20, -20}, {200, 100}, {1, 1});
        auto* full = UI::NewElement("full", canvas->transform());
        UI::Fill(full);
        // No frame runs here, so the layout must be brought up to date before the corners are
        // read.
        Engine::Canvas::UpdateAllLayouts();
        // The whole reference stays on screen: the narrower side decides.
        float scale = std::min(s.w / 1080.0f, s.h / 1920.0f);
        Engine::Vector3 c[4];
        // Corner 0 is the lower left and corner 2 the upper right. At 540x1170 the scale is
        // min(0.5, 0.61) = 0.5, so the right edge is at 530, the top at 1160 and the left edge at
        // 430.
        UI::Rect(corner)->GetWorldCorners(c);
        EXPECT_NEAR(c[2].x, s.w - 20 * scale, 0.01) << s.w;
        EXPECT_NEAR(c[2].y, s.h - 20 * scale, 0.01) << s.w;
        EXPECT_NEAR(c[0].x, s.w - 220 * scale, 0.01) << s.w;
        UI::Rect(full)->GetWorldCorners(c);
        // The filling rect must reach the real screen edges, also where the window is taller or
        // wider than the scaled reference.
        EXPECT_NEAR(c[0].x, 0, 0.01);
        EXPECT_NEAR(c[2].x, s.w, 0.01);
        EXPECT_NEAR(c[2].y, s.h, 0.01);
    }
}

// A canvas made on its own and then put under a scene's canvas (a popup pushed in a template
// scene) is placed by its anchors from then on, not left at the size and place it had alone.
TEST_F(UITest, CanvasPutUnderAnotherCanvasFillsItByItsAnchors) {
    Engine::Canvas::SetScreenSize(540, 960);
    auto* scene = UI::NewCanvas("scene", 0);
    auto* popup = UI::NewCanvas("popup", 0);
    auto* card = UI::NewElement("card", popup->transform(), {800, 600});
    UI::Place(card, {0.5f, 0.5f}, {0, 0}, {800, 600});
    auto* rect = UI::Rect(popup->gameObject());
    rect->SetParent(scene->transform(), false);
    rect->SetLocalScale({1, 1, 1});
    rect->SetPosition({0, 0, 0});
    // Anchors at opposite corners with no size delta make the popup exactly as large as its
    // parent, in place of the size it had as a root canvas.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 0, 0.01);
    EXPECT_NEAR(c[0].y, 0, 0.01);
    EXPECT_NEAR(c[2].x, 540, 0.01);
    EXPECT_NEAR(c[2].y, 960, 0.01);
    UI::Rect(card)->GetWorldCorners(c);
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 270, 0.01);
    // 800 units at scale 0.5 are 400 pixels. If the nested canvas applied the screen scale a
    // second time, this would be 200.
    EXPECT_NEAR(c[2].x - c[0].x, 400, 0.01);
}

// A panel at scale 0 (waiting to scale in) covers no point: a tap anywhere passes it by.
TEST_F(UITest, ZeroScaledPanelTakesNoTouches) {
    auto* canvas = UI::NewCanvas("c", 0);
    MakeProbe(canvas->transform(), "under", {0, 0}, {1080, 1920});
    auto* panel = UI::NewElement("panel", canvas->transform(), {600, 600});
    MakeProbe(panel->transform(), "field", {0, 0}, {600, 600});
    Engine::Canvas::UpdateAllLayouts();
    // The middle case is flat in y only, which must hide the panel just as a full zero does. The
    // last one checks that the panel takes touches again once it has a size.
    for (Engine::Vector3 scale :
         {Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 0, 1}, Engine::Vector3{1, 1, 1}}) {
        panel->transform()->SetLocalScale(scale);
        const bool shown = scale.y != 0;
        // The second point is outside the panel's 240 to 840 by 660 to 1260 even at full scale.
        // The probe below covers the whole screen, so some graphic is hit in each case.
        for (Vector2 at : {Vector2{540, 960}, Vector2{100, 1800}}) {
            Engine::Graphic* hit = Engine::EventSystem::Raycast(at);
            ASSERT_NE(hit, nullptr);
            const bool onPanel = shown && at.x == 540;
            EXPECT_EQ(hit->gameObject()->name, onPanel ? "field" : "under") << scale.y << " " << at.x;
        }
    }
}

TEST_F(UITest, LabelWrapsAlignsAndReadsRichTags) {
    auto* canvas = UI::NewCanvas("c", 0);
    auto* label = UI::NewLabel("l", canvas->transform(), {400, 400},
                               "<b>Level</b> <color=#FF0000>12</color> of many words");
    label->alignment = Engine::TextAnchor::UpperLeft;
    const auto& runs = label->Runs();
    // Only a lower bound, since the number of runs after the coloured one depends on where the
    // text wraps.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Level");
    EXPECT_EQ(runs[0].style, Engine::FontStyle::Bold);
    bool red = false;
    float lowest = 1e9f;
    for (auto& r : runs) {
        // Stays false when no run is exactly "12", so one flag checks both the split at the tags
        // and the colour.
        if (r.text == "12") red = r.hasColor && r.color.r == 1.0f && r.color.g == 0.0f;
        EXPECT_LE(r.x + r.width, 200.01f);  // inside the 400-wide rect centred on its pivot
        lowest = std::min(lowest, r.y);
    }
    EXPECT_TRUE(red);
    EXPECT_LT(lowest, 200.0f);  // wrapped onto a second line
    unsigned v = label->LayoutVersion();
    label->Runs();
    EXPECT_EQ(label->LayoutVersion(), v);  // unchanged: no new layout
}

TEST_F(UITest, LabelReadsUnknownTagsAsTextAndBreaksAtSpritesAndNewlines) {
    auto* canvas = UI::NewCanvas("c", 0);
    // Entry i of runs and of sprites describes the same run. In the second case size 0 is refused
    // and its opening tag stays as text, while the closing tag still vanishes. A sprite gets a run
    // of its own, and the spaces around it stay with the text.
    struct {
        const char* text;
        std::vector<std::string> runs;
        std::vector<std::string> sprites;
        int lines;
    } cases[] = {
        {"x<unknown>y", {"x<unknown>y"}, {""}, 1},
        {"<size=80>big</size> a <size=0>b</size>", {"big", " a <size=0>b"}, {"", ""}, 1},
        {"icon <sprite name=\"coin\"> 100", {"icon ", "", " 100"}, {"", "coin", ""}, 1},
        {"one\ntwo", {"one", "two"}, {"", ""}, 2},
    };
    for (const auto& c : cases) {
        auto* label = UI::NewLabel("l", canvas->transform(), {1000, 400}, c.text);
        std::vector<std::string> texts, sprites;
        std::vector<float> tops;
        for (const auto& r : label->Runs()) {
            texts.push_back(r.text);
            sprites.push_back(r.sprite);
            // Counts lines as distinct y values, compared exactly. Runs of one line must therefore
            // share the same y even at different font sizes, as "big" and the text after it do.
            if (std::find(tops.begin(), tops.end(), r.y) == tops.end()) tops.push_back(r.y);
        }
        EXPECT_EQ(texts, c.runs) << c.text;
        EXPECT_EQ(sprites, c.sprites) << c.text;
        EXPECT_EQ(static_cast<int>(tops.size()), c.lines) << c.text;
    }
}

}  // namespace

namespace {

// What one test leaves behind must not reach the next one in the same process.
TEST(WorldResetTest, Reset_ForgetsTheSceneTableAndTheScreenSize) {
    // Clears what earlier tests left, so that the checks below judge only the second reset.
    Engine::World::Reset();
    Engine::SceneManager::RegisterScene(7, "Left over", [] {});
    Engine::Canvas::SetScreenSize(540, 960);
    Engine::World::Reset();
    EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 0);
    EXPECT_EQ(Engine::SceneManager::SceneNameOf(7), "");
    EXPECT_EQ(Engine::Canvas::ScreenSize(), Vector2(1080, 1920));
}

}  // namespace
