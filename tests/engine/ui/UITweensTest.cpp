/*
 * Runs the UI tweens one after another on a single image, its rect and its canvas group, and
 * checks that each property lands on its end value. A table pairs the call that starts a tween
 * with the test of its result, and one loop starts it, lets time pass and checks. The cases share
 * their targets, so each starts from what the earlier ones left and their order matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITweens.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector2;
namespace UI = Engine::UI;
namespace UITweens = Engine::UITweens;

using UITweensTest = Testing::WorldFixture;

TEST_F(UITweensTest, EachKindReachesItsEndValueOnItsOwnProperty) {
    auto* canvas = UI::NewCanvas("c", 0);
    auto* image = UI::NewImage("img", canvas->transform(), {100, 100}, {1, 0, 0, 1});
    auto* rect = image->rectTransform();
    auto* group = image->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The lambdas capture the local pointers by reference, so the cases must not outlive this
    // test.
    struct Case {
        const char* name;
        std::function<Engine::TweenId()> start;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"anchored",
         [&] {
             return UITweens::AnchoredPosition(rect, {10, 20}, 0.1f);
         },
         [&] {
             return rect->anchoredPosition() == Vector2{10, 20};
         }},
        {"anchored 3D",
         [&] {
             // Starts from the (10, 20) that the case before left, so x and y have to move as well
             // as z.
             return UITweens::AnchoredPosition3D(rect, {1, 2, 3}, 0.1f);
         },
         [&] {
             return rect->anchoredPosition3D() == Engine::Vector3{1, 2, 3};
         }},
        {"size",
         [&] {
             return UITweens::SizeDelta(rect, {50, 60}, 0.1f);
         },
         [&] {
             return rect->sizeDelta() == Vector2{50, 60};
         }},
        {"pivot",
         [&] {
             return UITweens::Pivot(rect, {0, 1}, 0.1f);
         },
         [&] {
             return rect->pivot() == Vector2{0, 1};
         }},
        {"anchor max",
         [&] {
             return UITweens::AnchorMax(rect, {1, 1}, 0.1f);
         },
         [&] {
             return rect->anchorMax() == Vector2{1, 1};
         }},
        {"offset min",
         [&] {
             return UITweens::OffsetMin(rect, {-5, -5}, 0.1f);
         },
         [&] {
             return rect->offsetMin() == Vector2{-5, -5};
         }},
        {"colour",
         [&] {
             return UITweens::GraphicColor(image, {0, 1, 0, 1}, 0.1f);
         },
         [&] {
             return image->color == Engine::Color{0, 1, 0, 1};
         }},
        {"alpha", [&] { return UITweens::GraphicAlpha(image, 0.25f, 0.1f); },
         [&] {
             // The green comes from the colour case just before; the alpha tween must change the
             // fourth channel and leave the other three.
             return image->color == Engine::Color{0, 1, 0, 0.25f};
         }},
        {"fill", [&] { return UITweens::FillAmount(image, 0.5f, 0.1f); },
         [&] { return image->fillAmount() == 0.5f; }},
        {"group alpha", [&] { return UITweens::GroupAlpha(group, 0.5f, 0.1f); },
         [&] { return group->alpha == 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A started tween must give an id that counts as true.
        EXPECT_TRUE(c.start());
        // Twice the tween's 0.1 seconds, so it has ended before the check and before the next one
        // starts. The checks compare exactly, so the last step must set the end value itself, not
        // a value close to it.
        Seconds(0.2f);
        EXPECT_TRUE(c.reached());
    }
    // A null target is accepted and gives an id that counts as false.
    EXPECT_FALSE(UITweens::SizeDelta(nullptr, {1, 1}, 0.1f));
}

}  // namespace
