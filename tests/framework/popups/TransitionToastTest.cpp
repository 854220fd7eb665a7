/*
 * Checks the timing of the toast and of the scene transition, each placed straight from its
 * template without a popup stack. The tests step through time in small amounts and look just
 * before and just after each expected change. Since the waits add up, changing one of them shifts
 * all the later checks in the same test.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "framework/popups/SceneTransition.h"
#include "framework/popups/ToastObject.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "tests/support/WorldFixture.h"

namespace {

class TransitionToastTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PopupLayouts::Register();
    }
    template <typename T>
    static T* Place(const char* path) {
        return Engine::Instantiate(Engine::Resources::FindTemplate(path))->GetComponent<T>();
    }
};

TEST_F(TransitionToastTest, Toast_FillsItsDurationAndAnEarlierCallHidesALaterToast) {
    auto* toast = Place<ToastObject>(PopupLayouts::TOAST);
    Frames(1);
    EXPECT_FALSE(toast->bg->gameObject()->activeSelf());
    EXPECT_EQ(ToastObject::Instance(), toast);

    toast->Show("first", 1);
    // The speed is set from the duration so that the animation fills it: 1 second gives speed 2. A
    // duration of 0 gives speed 0, as checked below.
    EXPECT_FLOAT_EQ(toast->animator->speed(), 2.0f);
    Seconds(0.5f);
    toast->Show("second", 1);
    EXPECT_EQ(toast->text->text(), "second");
    EXPECT_TRUE(toast->animator->GetCurrentAnimatorStateInfo(0).IsName("Toast"));
    // The second call restarts the animation from its beginning instead of letting it run on.
    EXPECT_NEAR(toast->animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 0.02f);
    // Now 1.05 s after the first call but 0.55 s after the second, so it is the first call's timer
    // that hides the second toast.
    Seconds(0.55f);
    EXPECT_FALSE(toast->bg->gameObject()->activeSelf());  // the first call's time is up
    // Just the background is switched off; the toast itself stays active and can be shown again.
    EXPECT_TRUE(toast->gameObject()->activeSelf());

    toast->Show("none", 0);
    EXPECT_FLOAT_EQ(toast->animator->speed(), 0.0f);
    Frames(2);
    EXPECT_FALSE(toast->bg->gameObject()->activeSelf());
}

TEST_F(TransitionToastTest, Transition_ShowsOnceInHalfASecondAndHidesInItsOwnTime) {
    auto* overlay = Place<SceneTransition>(PopupLayouts::SCENE_TRANSITION);
    int hidden = 0;
    overlay->HideTransition([&] { ++hidden; });  // not shown: nothing
    // Longer than a hide takes, so a callback that was merely delayed would be caught.
    Seconds(0.6f);
    EXPECT_EQ(hidden, 0);

    int first = 0, second = 0;
    overlay->ShowTransition([&] { ++first; });
    // A show during a running show is ignored and its callback is dropped, so second stays 0.
    overlay->ShowTransition([&] { ++second; });
    EXPECT_TRUE(overlay->canvas->enabled());
    EXPECT_FALSE(overlay->icon->gameObject()->activeSelf());
    Seconds(0.15f);
    EXPECT_FALSE(overlay->icon->gameObject()->activeSelf());
    // The icon appears between 0.15 s and 0.25 s, and the callback below comes between 0.45 s and
    // 0.55 s.
    Seconds(0.1f);
    EXPECT_TRUE(overlay->icon->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(first, 0);
    Seconds(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Mask scale 0 means the screen is fully covered; hiding brings it back to 3 and turns the
    // canvas off.
    EXPECT_NEAR(overlay->mask->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(overlay->icon->localScale().x, 1.0f, 1e-4f);

    overlay->HideTransition([&] { ++hidden; });
    Seconds(0.42f);
    EXPECT_EQ(hidden, 0);
    Seconds(0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(overlay->canvas->enabled());
    EXPECT_NEAR(overlay->mask->localScale().x, 3.0f, 1e-4f);
}

TEST_F(TransitionToastTest, TransitionInstance_IsClearedOnlyByItsOwnDestruction) {
    auto* older = Place<SceneTransition>(PopupLayouts::SCENE_TRANSITION);
    auto* newer = Place<SceneTransition>(PopupLayouts::SCENE_TRANSITION);
    // The latest overlay takes over as the instance while the older one is still alive.
    EXPECT_EQ(SceneTransition::Instance(), newer);
    Engine::Object::Destroy(older->gameObject());
    // Destruction takes effect with the frame, so the instance is read after it.
    Frames(1);
    EXPECT_EQ(SceneTransition::Instance(), newer);
    Engine::Object::Destroy(newer->gameObject());
    Frames(1);
    EXPECT_EQ(SceneTransition::Instance(), nullptr);
}

}  // namespace
