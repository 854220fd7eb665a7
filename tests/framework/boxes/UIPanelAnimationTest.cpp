/*
 * Follows a panel's opening and closing by its scale and by a log of its four events. Activating
 * the root plays the opening effects together, and the longest one decides when it completes;
 * CloseAnimation plays the reverse values and raises the closing pair. Tests add their effects
 * while the root is inactive, then step time and compare. The last test joins the panel to a
 * FeatureBox, where the end of the closing is what closes the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Vantix::Tweening::UIPanelAnimation;
namespace Panel = Vantix::Tweening::Panel;

// A screen whose content grows in from 0 to 1 over 0.5 s and shrinks away over 0.3 s, with every
// event of its animation written down with the time it came.
class PanelAnimation : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        root = Engine::GameObject::Create("box");
        root->SetActive(false);
        content = Engine::GameObject::Create("content", root->transform())->transform();
        anim = root->AddComponent<UIPanelAnimation>();
        // The four listeners are attached before the first activation, because the start event is
        // raised during it.
        Record(anim->onStart, "open");
        Record(anim->onComplete, "opened");
        Record(anim->onReverseStart, "close");
        Record(anim->onReverseComplete, "closed");
    }
    Panel::Scale& AddGrow() {
        auto& grow = anim->Add<Panel::Scale>();
        grow.target = content;
        grow.StartValue = 0;
        grow.EndValue = 1;
        grow.Duration = 0.5f;
        grow.Ease = Engine::Ease::Linear;
        grow.EndValueReverse = 0;
        grow.DurationReverse = 0.3f;
        grow.EaseReverse = Engine::Ease::Linear;
        return grow;
    }
    // Appends to both lists together, so an index means the same event in each. The name is
    // captured by value since the listener outlives this call, and unscaled time is used so the
    // times do not depend on the time scale.
    void Record(Engine::Event<>& e, std::string name) {
        e.AddPersistentListener([this, name] {
            events.push_back(name);
            times.push_back(Engine::Time::UnscaledTime());
        });
    }
    float scale() const { return content->localScale().x; }

    Engine::GameObject* root = nullptr;
    Engine::Transform* content = nullptr;
    UIPanelAnimation* anim = nullptr;
    std::vector<std::string> events;
    std::vector<float> times;
};

TEST_F(PanelAnimation, OpensFromStartValuesThenClosesWithEventsInOrder) {
    AddGrow();
    auto& wait = anim->Add<Panel::Delay>();
    wait.Duration = 0.8f;  // longer than the grow: it decides when the opening ends
    // Without this the closing would also have a delay to consider; now the 0.3 s shrink alone
    // sets its length.
    wait.UseCloseEffect = false;

    root->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"open"}));
    EXPECT_FLOAT_EQ(scale(), 0);  // placed before the first frame
    Seconds(0.25f);
    EXPECT_GT(scale(), 0.2f);
    EXPECT_LT(scale(), 0.95f);
    // At 0.65 s the grow has finished but the delay has not, so only the start event is logged.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(events.size(), 1u);
    Seconds(0.2f);
    ASSERT_EQ(events, (std::vector<std::string>{"open", "opened"}));
    // Compared directly rather than with times[0], which relies on the clock standing near zero
    // when the screen opens.
    EXPECT_NEAR(times[1], 0.8f, 0.02f);

    float closeAt = Engine::Time::UnscaledTime();
    anim->CloseAnimation();
    EXPECT_EQ(events.back(), "close");
    // After 0.2 s of 0.3 s the scale is about a third.
    Seconds(0.2f);
    EXPECT_GT(scale(), 0.05f);
    EXPECT_EQ(events.size(), 3u);
    Seconds(0.15f);
    ASSERT_EQ(events, (std::vector<std::string>{"open", "opened", "close", "closed"}));
    EXPECT_NEAR(times[3] - closeAt, 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(scale(), 0);

    // Every enable opens again from the start values.
    content->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The scale of 0.5 set above matches neither end of the animation, so reading 0 afterwards
    // proves that the start value was placed again.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(events.back(), "open");
}

// A close may come before the opening is done. The reverse then starts from the current scale, and
// the opening's completion event is dropped for good.
TEST_F(PanelAnimation, CloseDuringOpenCutsTheOpeningOffWhereItStands) {
    AddGrow();
    root->SetActive(true);
    Seconds(0.25f);
    float cut = scale();
    ASSERT_GT(cut, 0.3f);
    ASSERT_LT(cut, 0.9f);
    anim->CloseAnimation();
    Frames(1);
    EXPECT_LT(scale(), cut);  // from where it stood, down towards 0
    // One frame may take only a small step; a jump to 0 would fail here and a jump to the full
    // scale would fail above.
    EXPECT_GT(scale(), cut * 0.8f);
    Seconds(0.4f);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close", "closed"}));
    EXPECT_FLOAT_EQ(scale(), 0);
    // Long enough for the cut opening to have ended, had it still been running.
    Seconds(1);
    EXPECT_EQ(events.size(), 3u);  // the cut opening never completes
}

// Effects that cannot play are skipped, but the events must still come in order, or a screen
// waiting for them would stay open.
TEST_F(PanelAnimation, PanelWithNothingToPlayStillCompletes) {
    // An effect whose target is gone and one that plays on neither side.
    auto& lost = AddGrow();
    auto& idle = anim->Add<Panel::Fade>();
    idle.UseOpenEffect = false;
    idle.UseCloseEffect = false;
    idle.target = Engine::UI::NewImage("img", root->transform(), {10, 10});
    // An empty entry in the list has to be tolerated as well.
    anim->GroupEffects.push_back(nullptr);
    // Destroys the grow effect's target before the opening. From here on content dangles, so
    // scale() may not be called in this test.
    Engine::Object::DestroyImmediate(content->gameObject());
    EXPECT_TRUE(lost.TargetIsNull());

    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "opened"}));
    anim->CloseAnimation();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "opened", "close", "closed"}));
}

// With both flags set, the pair of events is raised inside the activating or closing call itself:
// no frame passes before either check.
TEST_F(PanelAnimation, JustOpenAndJustCloseRaiseBothEventsAtOnceAndMoveNothing) {
    AddGrow();
    anim->JustOpen = true;
    anim->JustClose = true;
    content->SetLocalScale({0.7f, 0.7f, 0.7f});
    root->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "opened"}));
    anim->CloseAnimation();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "opened", "close", "closed"}));
    Seconds(1);
    // A scale of 0.7 is reached at neither end, so keeping it shows that the grow effect did not
    // even place its start value.
    EXPECT_FLOAT_EQ(scale(), 0.7f);
}

// Runs a colour effect and a rotation side by side. The fade may touch only alpha, leaving the
// image's red, green and blue as they were.
TEST_F(PanelAnimation, FadeAndTurnEffectsPlaceAndTweenTheirOwnChannel) {
    auto* image = Engine::UI::NewImage("img", root->transform(), {10, 10}, {0.2f, 0.4f, 0.6f, 1});
    auto& fade = anim->Add<Panel::Fade>();
    fade.target = image;
    fade.StartValue = 0;
    fade.EndValue = 1;
    fade.Duration = 0.2f;
    fade.DurationReverse = 0.2f;
    auto& turn = anim->Add<Panel::LocalRotate>();
    turn.target = content;
    turn.RotateMode = Vantix::Systems::RotateMode::AddAxis;
    turn.StartValue = {0, 0, 10};
    turn.EndValue = {0, 0, 30};
    turn.Duration = 0.2f;
    turn.Ease = Engine::Ease::Linear;
    turn.EndValueReverse = {0, 0, 20};
    turn.DurationReverse = 0.2f;

    root->SetActive(true);
    EXPECT_EQ(image->color, (Engine::Color{0.2f, 0.4f, 0.6f, 0}));
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // In this mode the values are added to the present angle: the opening is placed at 10 and
    // turns by 30 to reach 40, and the closing turns by another 20 to reach 60.
    EXPECT_NEAR(content->localEulerAngles().z, 40, 0.01f);
    anim->CloseAnimation();
    Seconds(0.3f);
    EXPECT_NEAR(content->localEulerAngles().z, 60, 0.01f);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(PanelAnimation, OpeningRunsInRealTimeWhenAsked) {
    AddGrow();
    anim->IgnoreTimescale = true;
    // With game time stopped, the opening can finish only by running on real time.
    Engine::Time::SetTimeScale(0);
    root->SetActive(true);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(events.back(), "opened");
}

// A screen that leaves by its close animation: the layout binds the end of the closing to Close.
class AnimatedBox : public Vantix::Features::FeatureBox<AnimatedBox> {};

TEST_F(PanelAnimation, BoxLeavesWhenItsCloseAnimationEndsAndOpensAgainFromTheStart) {
    // Removes templates left by other tests before this one registers its own.
    Engine::Resources::UnregisterAllTemplates();
    Engine::SceneManager::RegisterScene(0, "Home", [] { Engine::GameObject::Create("home"); });
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    Vantix::Features::RegisterBoxTemplate<AnimatedBox>([](Engine::Transform* parent) {
        Engine::Canvas* canvas = Engine::UI::NewCanvas("AnimatedBox", 0, parent);
        auto* box = canvas->gameObject()->AddComponent<AnimatedBox>();
        box->canvas = canvas;
        auto* panel = canvas->gameObject()->AddComponent<UIPanelAnimation>();
        auto& grow = panel->Add<Panel::Scale>();
        grow.target = Engine::UI::NewElement("content", canvas->transform())->transform();
        grow.StartValue = 0;
        // No easing is set here, so the checks below read the scale only where the result does not
        // depend on it, at the ends.
        grow.EndValue = 1;
        grow.Duration = 0.5f;
        grow.EndValueReverse = 0;
        grow.DurationReverse = 0.3f;
        box->hasAnimation = true;
        box->UIAnimation = panel;
        // This link is what makes the screen leave: the animation only shrinks the content, and
        // Close then deactivates the box. Without it the box would stay open at scale 0.
        panel->onReverseComplete.AddPersistentListener([box] { box->Close(); }, box);
        return canvas->gameObject();
    });

    AnimatedBox* box = Vantix::ScreenManager::OpenScreen<AnimatedBox>();
    ASSERT_NE(box, nullptr);
    // Stays valid through the closing, because the box is deactivated and reused rather than
    // destroyed.
    Engine::Transform* shown = box->transform()->Find("content");
    EXPECT_FLOAT_EQ(shown->localScale().x, 0);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(shown->localScale().x, 1);
    box->CloseAnimation();
    // At 0.2 s the 0.3 s closing still runs and the box must be active; the next step passes its
    // end.
    Seconds(0.2f);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    Seconds(0.15f);
    EXPECT_FALSE(box->gameObject()->activeSelf());

    EXPECT_EQ(Vantix::ScreenManager::OpenScreen<AnimatedBox>(), box);
    // The reused box shows the start value at once, with no frame at the scale left by an earlier
    // run.
    EXPECT_FLOAT_EQ(shown->localScale().x, 0);
}

}  // namespace
