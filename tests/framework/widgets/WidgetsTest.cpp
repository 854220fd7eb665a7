/*
 * Tests four interface widgets by sending pointer events or letting time pass and then reading
 * scale, active state or material values. The fixture builds a canvas and freezes game time,
 * OnImage places a widget on a centred image, and Pointer plays the part of one finger. Pointer
 * state carries over between calls, so the order of events within a test matters. The blur test
 * turns game time on again, since its fade depends on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/widgets/BlurPanel.h"
#include "framework/widgets/FullScreenBg.h"
#include "framework/widgets/ScaleButton.h"
#include "framework/widgets/StateButton.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::EventSystem;
using Engine::PointerPhase;
using Engine::Vector2;
namespace UI = Engine::UI;

// The centre of the screen. The image covers x from 440 to 640 and y from 860 to 1060, so the
// second point lies well outside it.
constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{100, 100};

// A 200x200 image in the middle of a 1080x1920 screen; game time is frozen, so anything that
// moves here moves in real time.
class WidgetsTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        // The base class has to set up its world before the canvas is created in it.
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
        canvas = UI::NewCanvas("canvas", 0);
        Engine::Time::SetTimeScale(0);
    }
    template <typename T>
    T* OnImage(Engine::Image** image = nullptr) {
        // The image is on the object before the widget is added, and both are complete when the
        // scope ends.
        Engine::World::ConstructionScope scope;
        Engine::Image* img = UI::NewImage("widget", canvas->transform(), {200, 200});
        if (image) *image = img;
        return img->gameObject()->template AddComponent<T>();
    }
    // The pointer id is fixed at 0, so that a press, its moves and its release belong together.
    static void Pointer(PointerPhase phase, Vector2 at) { EventSystem::ProcessPointer(0, phase, at); }

    Engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, ScaleButton_GrowsWhileHeldOverItAndShrinksWhenLeftOrReleased) {
    auto* button = OnImage<ScaleButton>();
    Engine::Transform* t = button->transform();
    struct Step {
        const char* what;
        PointerPhase phase;
        Vector2 at;
        float scale;
        bool held;
    };
    // The steps build on each other. Leaving while pressed shrinks the button but keeps it held,
    // which is why coming back grows it again without a new press; only the release clears
    // isTouchDown.
    const Step steps[] = {
        {"press", PointerPhase::Down, kOn, 1.1f, true},
        {"leave while pressed", PointerPhase::Move, kOff, 1.0f, true},
        {"come back while pressed", PointerPhase::Move, kOn, 1.1f, true},
        {"leave again", PointerPhase::Move, kOff, 1.0f, true},
        {"come back again", PointerPhase::Move, kOn, 1.1f, true},
        {"release elsewhere", PointerPhase::Up, kOff, 1.0f, false},
    };
    // The pointer has to enter the button before the press.
    Pointer(PointerPhase::Move, kOn);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Pointer(s.phase, s.at);
        EXPECT_EQ(button->isTouchDown, s.held);
        // Long enough for the scale to reach its end value.
        Seconds(0.15f);
        EXPECT_NEAR(t->localScale().x, s.scale, 1e-4f);
    }
    // Entering without a press grows nothing.
    Pointer(PointerPhase::Move, kOn);
    Seconds(0.15f);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
}

TEST_F(WidgetsTest, StateButton_EachClickFlipsItsImagesAndReportsTheState) {
    StateButton* toggle = nullptr;
    {
        Engine::World::ConstructionScope scope;
        Engine::Image* img = UI::NewImage("toggle", canvas->transform(), {200, 200});
        // The toggle hears of clicks through this button, which therefore sits on the same object.
        img->gameObject()->AddComponent<Engine::Button>()->targetGraphic = img;
        toggle = img->gameObject()->AddComponent<StateButton>();
        toggle->onImg = UI::NewElement("on", img->transform());
        toggle->offImg = UI::NewElement("off", img->transform());
    }
    std::vector<bool> reported;
    toggle->SetChangeStateCallback([&](bool s) { reported.push_back(s); });
    // The toggle starts off, so the first click turns it on. Each round is a press and a release
    // at one spot, which makes one click.
    for (bool expected : {true, false, true}) {
        Pointer(PointerPhase::Down, kOn);
        Pointer(PointerPhase::Up, kOn);
        EXPECT_EQ(toggle->State(), expected);
        EXPECT_EQ(toggle->onImg->activeSelf(), expected);
        EXPECT_EQ(toggle->offImg->activeSelf(), !expected);
    }
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
    // Destroyed, it leaves the button: a later click reaches nothing of it.
    Engine::Object::Destroy(toggle);
    // Destroy takes effect at the end of the frame; without this the toggle would still be there
    // for the next click.
    Frames(1);
    Pointer(PointerPhase::Down, kOn);
    Pointer(PointerPhase::Up, kOn);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(WidgetsTest, FullScreenBg_ScalesByTheScreenShape) {
    struct Case {
        int w, h;
        float scale;
    };
    // The first and third scale are width / height times 2.1667: 0.5625 gives 1.21875 and 0.75
    // gives 1.625. On the tall screen that product would be only 1.0, yet 1.0833 is expected, so
    // narrow screens follow a different rule.
    const Case cases[] = {{1080, 1920, 1.21875f}, {1080, 2340, 1.0833333f}, {1440, 1920, 1.625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        // The size is set before the background exists, and a new background is made for each
        // shape, so each one scales itself from the current screen.
        Engine::Screen::SetSize(c.w, c.h);
        auto* bg = Engine::GameObject::Create("bg")->AddComponent<FullScreenBg>();
        Frames(1);
        EXPECT_NEAR(bg->transform()->localScale().x, c.scale, 1e-4f);
    }
}

TEST_F(WidgetsTest, BlurPanel_FadesInAfterItsDelayEachTimeItIsShown) {
    Engine::Time::SetTimeScale(1);
    BlurPanel* panel = nullptr;
    {
        Engine::World::ConstructionScope scope;
        Engine::GameObject* go = UI::NewElement("blur", canvas->transform());
        go->AddComponent<Engine::CanvasGroup>();
        panel = go->AddComponent<BlurPanel>();
        panel->delay = 0.2f;
    }
    // The fallback of -1 tells a property that was never set from one that is 0.
    auto size = [&] { return panel->material->GetFloat(BlurPanel::SIZE_KEY, -1); };
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        Frames(1);
        EXPECT_EQ(size(), 0);
        EXPECT_EQ(panel->canvasGroup->alpha, 0);
        // Still within the 0.2 s delay. The next check, at about 0.46 s, falls in the middle of
        // the fade, and the last, at about 0.86 s, after its end.
        Seconds(0.15f);
        EXPECT_EQ(size(), 0);
        Seconds(0.3f);
        EXPECT_GT(size(), 0);
        EXPECT_LT(size(), 1);
        EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, size());
        EXPECT_FLOAT_EQ(panel->tint.a, size());  // drawn as translucent as the blur is strong
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(size(), 1);
        // Hiding and showing the panel must start the delay and the fade afresh; the second round
        // would otherwise begin at full strength.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
    }
}

}  // namespace
