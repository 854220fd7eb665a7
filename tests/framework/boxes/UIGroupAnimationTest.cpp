/*
 * Checks UIGroupAnimation by sampling the transform and sprite it drives. The fixture builds an
 * inactive icon, the tests add effects and loop settings, and activating the object starts them
 * all together. Disabling must stop the tweens at once, and enabling must begin again from the
 * start values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "framework/boxes/UIGroupAnimation.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::Tweening::UIGroupAnimation;
namespace Group = Vantix::Tweening::Group;

class GroupAnimation : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        go = Engine::GameObject::Create("icon");
        go->SetActive(false);
        group = go->AddComponent<UIGroupAnimation>();
        sprite = go->AddComponent<Engine::SpriteRenderer>();
        sprite->color = {0.3f, 0.6f, 0.9f, 1};
    }
    // Adds a linear scale from 1 to 1.1; callers vary only its length.
    Group::Scale& AddPulse(float duration) {
        auto& pulse = group->Add<Group::Scale>();
        pulse.target = go->transform();
        pulse.StartValue = 1;
        pulse.EndValue = 1.1f;
        pulse.Duration = duration;
        pulse.Ease = Engine::Ease::Linear;
        return pulse;
    }
    float scale() const { return go->transform()->localScale().x; }

    Engine::GameObject* go = nullptr;
    UIGroupAnimation* group = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(GroupAnimation, EndlessYoyoPulsesWhileEnabledAndStopsAtOnceWhenDisabled) {
    AddPulse(0.5f);
    group->Loops = -1;
    group->LoopMode = Engine::LoopMode::Yoyo;
    go->SetActive(true);
    // Both start outside the range of the pulse, so the first sample replaces them.
    float low = 2, high = 0;
    // The limits are collected over many frames because no single sample is sure to hit either
    // turning point.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        low = std::min(low, scale());
        high = std::max(high, scale());
    }
    EXPECT_NEAR(low, 1, 0.01f);
    EXPECT_NEAR(high, 1.1f, 0.01f);
    go->SetActive(false);
    float stood = scale();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(scale(), stood);
    // An endless tween left alive would keep writing to a disabled object.
    EXPECT_EQ(Engine::TweenRunner::AliveCount(), 0);
}

TEST_F(GroupAnimation, ThreadsStartTogetherAndEachEnableStartsOverFromTheStartValues) {
    AddPulse(0.2f);
    auto& fade = group->Add<Group::FadeSprite>();
    fade.target = sprite;
    fade.StartValue = 0;
    fade.EndValue = 1;
    fade.Duration = 0.6f;
    fade.Ease = Engine::Ease::Linear;
    // Shorter than the fade, so it must neither hold back the other threads nor end them early.
    group->Add<Group::Delay>().Duration = 0.1f;

    go->SetActive(true);
    EXPECT_EQ(sprite->color, (Engine::Color{0.3f, 0.6f, 0.9f, 0}));  // only the alpha placed
    EXPECT_FLOAT_EQ(scale(), 1);
    // At 0.4 s the 0.2 s pulse is done, while the 0.6 s fade stands near 0.67.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(scale(), 1.1f);  // the shorter thread holds its end
    EXPECT_GT(sprite->color.a, 0.2f);
    EXPECT_LT(sprite->color.a, 1);
    // Restarting in the middle of the fade shows that unfinished values are not carried over.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

}  // namespace
