/*
 * Feeds pointer events straight into EventSystem and checks clicks, the press scale and the colour
 * or icon effects of the button classes. Make builds the button under the fixture's canvas, and
 * clicks counts its onClick calls. Input is handled during the call that sends it, while scale
 * changes need Seconds to pass. Some tests rebuild the world midway by calling World::Reset and
 * then SetUp, after which the earlier pointers are no longer valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/AdsButton.h"
#include "framework/buttons/InteractColorHandle.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonWithAnim.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::EventSystem;
using Engine::PointerPhase;
using Engine::Vector2;
namespace UI = Engine::UI;
namespace Tools = Vantix::Tools::UI;

// The screen centre. The 200 unit button covers x from 440 to 640 and y from 860 to 1060, so kOff
// is well outside it.
constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{100, 100};

// A 200x200 button in the middle of the screen, its content a child that the press scales.
// Game time is frozen: every press animation must run in real time.
class Buttons : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
        canvas = UI::NewCanvas("canvas", 0);
        Engine::Time::SetTimeScale(0);
        // Reset here because some tests call SetUp again within one run.
        clicks = 0;
    }
    template <typename T>
    T* Make() {
        // The scope stays open until the content, graphic and listener are set, so the button is
        // complete before it goes into use.
        Engine::World::ConstructionScope scope;
        auto* image = UI::NewImage("button", canvas->transform(), {200, 200});
        // Overwritten by each Make, so scale() reads the button made last.
        content = UI::NewElement("content", image->transform())->transform();
        auto* b = image->gameObject()->template AddComponent<T>();
        b->_content = content;
        b->targetGraphic = image;
        b->onClick.AddPersistentListener([this] { ++clicks; });
        return b;
    }
    // The id stands for one finger or mouse. Releases and presses default to the middle of the
    // button.
    static void Down(int id, Vector2 at = kOn) { EventSystem::ProcessPointer(id, PointerPhase::Down, at); }
    static void Move(int id, Vector2 at) { EventSystem::ProcessPointer(id, PointerPhase::Move, at); }
    static void Up(int id, Vector2 at = kOn) { EventSystem::ProcessPointer(id, PointerPhase::Up, at); }
    float scale() const { return content->localScale().x; }

    Engine::Canvas* canvas = nullptr;
    Engine::Transform* content = nullptr;
    int clicks = 0;
};

// The click is decided by where the release happens, not by the path taken: leaving the button and
// coming back still counts. The content springs back in all three cases.
TEST_F(Buttons, PressShrinksAndTheReleaseClicksOnlyOverTheButton) {
    struct Case {
        const char* name;
        std::vector<Vector2> movesBeforeUp;
        int clicks;
    };
    const Case cases[] = {
        {"release inside", {}, 1},
        {"release outside", {kOff}, 0},
        {"dragged off and back", {kOff, kOn}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new world, so a press state left by one case cannot affect the next.
        Engine::World::Reset();
        SetUp();
        auto* b = Make<Tools::SimpleButton>();
        Move(0, kOn);
        Down(0);
        EXPECT_TRUE(b->isPressed);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(scale(), 0.9f);
        for (Vector2 at : c.movesBeforeUp) Move(0, at);
        // The release happens where the last move ended, or on the button when there was none.
        Up(0, c.movesBeforeUp.empty() ? kOn : c.movesBeforeUp.back());
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(b->isPressed);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(scale(), 1);
    }
}

// The first finger owns the press. A second one may touch and lift without clicking, releasing the
// button or taking over its pointID.
TEST_F(Buttons, OnlyTheFingerThatPressedCanClick) {
    auto* b = Make<Tools::SimpleButton>();
    Down(1);
    Down(2);
    Up(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->isPressed);
    EXPECT_EQ(b->pointID, 1);
    // The lifted second finger left the button; the first one comes back over it.
    Move(1, kOff);
    Move(1, kOn);
    Up(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed);
}

// Covers three cases in turn: no pulse without useEffect, a pulse on request and after a release
// with it, and an AdsButton that pulses with no flag set by the test.
TEST_F(Buttons, PulseRunsOnRequestAndAfterReleaseOnlyWhenAsked) {
    auto* plain = Make<Tools::SimpleButton>();
    plain->PlaySpecialEffect();
    EXPECT_FALSE(plain->effectTween.IsAlive());
    Down(1);
    Up(1);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(scale(), 1);

    Engine::World::Reset();
    SetUp();
    auto* pulsing = Make<Tools::SimpleButton>();
    pulsing->useEffect = true;
    pulsing->PlaySpecialEffect();
    Seconds(0.5f);
    // Half a second reaches the peak of 1.1, so a full pulse takes one second.
    EXPECT_NEAR(scale(), 1.1f, 1e-3f);
    Down(1);  // a press stops the pulse
    Seconds(0.3f);
    // If the pulse were still running, it would pull the scale away from the pressed 0.9.
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    Up(1);
    Seconds(0.15f + 0.5f);  // scale-back, then half a pulse
    EXPECT_NEAR(scale(), 1.1f, 1e-2f);
    Seconds(0.5f);
    EXPECT_NEAR(scale(), 1.0f, 1e-2f);

    Engine::World::Reset();
    SetUp();
    Make<Tools::AdsButton>();
    Down(1);
    Up(1);
    Seconds(0.3f + 0.5f);
    EXPECT_NEAR(scale(), 1.1f, 1e-2f);
}

// Switching a button off works both before a press and during one. A held press is dropped with
// its scale undone, and its later release must not click, even if the button is on again by then.
TEST_F(Buttons, NonInteractableButtonIgnoresPressesAndLetsGoOfAHeldOne) {
    auto* b = Make<Tools::SimpleButton>();
    b->Interactable(false);
    Down(1);
    Up(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed);

    b->Interactable(true);
    Down(1);
    Seconds(0.2f);
    b->Interactable(false);
    EXPECT_FALSE(b->isPressed);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1);
    b->Interactable(true);
    Up(1);  // the press was let go: this release belongs to nothing
    EXPECT_EQ(clicks, 0);
    Down(1);
    Up(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, DisabledWhileHeldTakesPressesAgainWhenBack) {
    auto* b = Make<Tools::SimpleButton>();
    Down(1);
    Seconds(0.2f);
    b->gameObject()->SetActive(false);
    // Checked with no time step: a disabled button must return to full size at once, since it will
    // not be animated back.
    EXPECT_FLOAT_EQ(scale(), 1);
    b->gameObject()->SetActive(true);
    // A different finger is used although the first was never lifted; a stale owner would make the
    // button refuse it.
    Down(2);
    Up(2);
    EXPECT_EQ(clicks, 1);
}

// A box closed by its own button and shown again at the same place, under a mouse that has not
// moved: the next press there clicks.
TEST_F(Buttons, ReshownUnderARestingPointerClicksAgain) {
    auto* b = Make<Tools::SimpleButton>();
    Down(0);
    Up(0);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    Down(0);
    Up(0);
    // Both presses count. The pointer sends no move in between, so the button cannot rely on one
    // to notice that it is under the pointer again.
    EXPECT_EQ(clicks, 2);
}

// The handle paints only when the state really changes. Colours set by hand in between show
// whether a repaint took place.
TEST_F(Buttons, ColourHandleRepaintsOnlyOnAChange) {
    auto* b = Make<Tools::SimpleButton>();
    auto* image = b->GetComponent<Engine::Image>();
    image->color = Engine::Color::Red();
    auto* handle = b->gameObject()->AddComponent<Tools::InteractColorHandle>();
    handle->images.push_back(image);
    b->interactEffectHandle = handle;

    b->Interactable(true);
    EXPECT_EQ(image->color, Engine::Color::Red());  // the authored look stays
    b->Interactable(false);
    EXPECT_EQ(image->color, Engine::Color::Grey());
    // Blue is neither the authored nor the disabled colour, so any repaint would be visible.
    image->color = Engine::Color::Blue();
    b->Interactable(false);
    EXPECT_EQ(image->color, Engine::Color::Blue());
    // With the effect switched off, even a real change of state leaves the image alone.
    b->useInteractEffect = false;
    b->Interactable(true);
    EXPECT_EQ(image->color, Engine::Color::Blue());
}

// The bob moves the icon from rest at y = 20 towards y = 60. Whenever it stops, the icon must
// return exactly to rest, or repeated switching would make it drift.
TEST_F(Buttons, IconBobKeepsItsRestPosition) {
    const Vector2 rest{50, 20};
    auto make = [&](bool interactable) {
        // Make has a scope of its own that ends when it returns; this outer one keeps construction
        // open until the icon and its settings are in place.
        Engine::World::ConstructionScope scope;
        auto* b = Make<Tools::SimpleButtonWithAnim>();
        auto* icon = UI::Rect(UI::NewElement("icon", content));
        icon->SetAnchoredPosition(rest);
        b->Icon = icon;
        b->EndValue = {50, 60};
        b->Duration = 1;
        // Needed because the fixture freezes game time.
        b->IgnoreTimeScale = true;
        // Writes the field directly, so the button begins life in this state instead of switching
        // to it.
        b->interactable = interactable;
        return b;
    };
    auto* b = make(true);
    Engine::RectTransform* icon = b->Icon;
    Seconds(0.5f);
    Vector2 moving = icon->anchoredPosition();
    // Only a rough bound, to be sure that the icon has left y = 20 before the next steps.
    EXPECT_GT(moving.y, 25);
    b->Interactable(true);  // the same state again: the bob goes on from where it is
    EXPECT_EQ(icon->anchoredPosition(), moving);
    Seconds(0.2f);
    EXPECT_GT(icon->anchoredPosition().y, moving.y);
    b->Interactable(false);
    EXPECT_EQ(icon->anchoredPosition(), rest);
    Seconds(0.5f);
    // Half a second later nothing may still be moving it.
    EXPECT_EQ(icon->anchoredPosition(), rest);

    // First enabled while not interactable, then disabled or made interactable.
    auto* idle = make(false);
    Seconds(0.5f);
    EXPECT_EQ(idle->Icon->anchoredPosition(), rest);
    // The bob has never run on this button, so stopping it must not move the icon to some unset
    // position such as the origin.
    idle->gameObject()->SetActive(false);
    EXPECT_EQ(idle->Icon->anchoredPosition(), rest);
    idle->gameObject()->SetActive(true);
    idle->Interactable(true);
    Seconds(0.5f);
    // Stops the first bob this button ever ran, after a disable and an enable, and the rest
    // position must still be the authored one.
    idle->Interactable(false);
    EXPECT_EQ(idle->Icon->anchoredPosition(), rest);
}

}  // namespace
