/*
 * Drives TweenVisualAdvanced by switching its game object on and off, where PhaseEnable and
 * PhaseDisable choose what happens to the effect. The EffectHost tests follow one sliding object:
 * they record the raised events in order and check where it stands after a pause, rewind or
 * completion. EffectKinds sends different effect types through one template that reads a property
 * before the tween, at its end and after the rewind. Hosts are built on an inactive object, so
 * that the effect is fully set up before the first enable starts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PerspectiveLens.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/tweens/TweenEffects.h"
#include "framework/tweens/TweenVisualAdvanced.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Vantix::Systems::TweenAnimationDisable;
using Vantix::Systems::TweenAnimationEnable;
using Vantix::Systems::TweenAnimationEvent;
using Vantix::Tweening::TweenVisualAdvanced;
namespace Effect = Vantix::Tweening::Effect;

// Tweened values pick up rounding errors, so they are compared within 1e-4. The overloads apply
// this to each component, and one component that is off fails the whole value.
bool Near(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}
bool Near(Engine::Vector2 a, Engine::Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
bool Near(Engine::Rect a, Engine::Rect b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height);
}
bool Near(Engine::Color a, Engine::Color b) {
    return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}

// Its listeners append to events, so a test can compare the exact order of what was raised,
// including events that should not have come.
class EffectHost : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        go = Engine::GameObject::Create("fx");
        go->SetActive(false);
        host = go->AddComponent<TweenVisualAdvanced>();
        for (auto* e :
             {&host->event_OnStart, &host->event_OnPause, &host->event_OnResume, &host->event_OnComplete}) {
            std::string name = e == &host->event_OnStart    ? "start"
                               : e == &host->event_OnPause  ? "pause"
                               : e == &host->event_OnResume ? "resume"
                                                            : "complete";
            // The name is captured by value because the local variable ends with each pass of the
            // loop.
            e->AddPersistentListener([this, name] { events.push_back(name); });
        }
        host->eventOption = TweenAnimationEvent::OnStart | TweenAnimationEvent::OnPause |
                            TweenAnimationEvent::OnResume | TweenAnimationEvent::OnComplete;
    }
    // Returns the effect held by the host, so a test can still change it before enabling. With
    // linear ease and the default duration, x climbs from 0 by 10 units a second.
    Effect::Transform_LocalMove& Slide(float duration = 1) {
        auto& fx = host->SetEffect<Effect::Transform_LocalMove>();
        fx.target = go->transform();
        fx.EndValue = {10, 0, 0};
        fx.Duration = duration;
        fx.Ease = Engine::Ease::Linear;
        return fx;
    }
    float x() const { return go->transform()->localPosition().x; }

    Engine::GameObject* go = nullptr;
    TweenVisualAdvanced* host = nullptr;
    std::vector<std::string> events;
};

TEST_F(EffectHost, PlayResumesAPausedTweenAndNeverStacksASecondOne) {
    auto& fx = Slide();
    // An endless tween that swings back and forth never completes, so there is always one left to
    // pause, resume or play again.
    fx.Loops = -1;
    fx.LoopMode = Engine::LoopMode::Yoyo;
    host->PhaseEnable = TweenAnimationEnable::Play;
    host->PhaseDisable = TweenAnimationDisable::Pause;

    go->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"resume"}));  // raised although nothing was paused
    Seconds(0.5f);
    go->SetActive(false);
    float stood = x();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(x(), stood);
    go->SetActive(true);
    Frames(1);
    // One frame has run since the resume, and at 10 units a second the tolerance covers a step of
    // 0.02 seconds.
    EXPECT_NEAR(x(), stood, 0.2f);  // on from where it stood
    EXPECT_EQ(events, (std::vector<std::string>{"resume", "pause", "resume"}));

    // Play on a running endless tween leaves it alone instead of building another.
    host->PhaseDisable = TweenAnimationDisable::None;
    // Disabling no longer pauses the tween, so each pass asks a running one to play twice, once by
    // the enable and once directly. The count has to stay at 1.
    for (int i = 0; i < 3; ++i) {
        go->SetActive(false);
        go->SetActive(true);
        fx.Play();
    }
    EXPECT_EQ(Engine::TweenRunner::AliveCount(), 1);
}

TEST_F(EffectHost, RestartStartsOverAndRewindRestoresTheLatestStart) {
    auto& fx = Slide();
    fx.Delay = 0.5f;
    host->PhaseDisable = TweenAnimationDisable::Rewind;
    go->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));  // at once, not after the delay
    // The delay of 0.5 and the duration of 1 add up to 1.5 seconds, so the tween is over by now.
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));

    go->SetActive(false);
    EXPECT_FLOAT_EQ(x(), 0);
    // Moving the object while it is disabled gives the second run a new start. After 1 second,
    // half of it delay, x is about 7, and the rewind has to return to 4 and not to the 0 of the
    // first run.
    go->transform()->SetLocalPosition({4, 0, 0});
    go->SetActive(true);
    Seconds(1);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_EQ(Engine::TweenRunner::AliveCount(), 0);
}

TEST_F(EffectHost, CompleteOnDisableEndsAtTheEndValue) {
    Slide();
    host->PhaseDisable = TweenAnimationDisable::Complete;
    go->SetActive(true);
    // Only a fifth of the slide has run, so x is about 2 and merely stopping would leave it there.
    Seconds(0.2f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(EffectHost, EffectWithoutTargetDoesNothing) {
    auto& fx = Slide();
    fx.target = nullptr;
    host->PhaseDisable = TweenAnimationDisable::DestroySceneObject;
    go->SetActive(true);
    Seconds(1);
    go->SetActive(false);
    // Gives a deferred destruction the frame it would need, so that the check on the host means
    // something.
    Frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(host->IsAlive());
}

// Each kind runs to its end value through the host and rewinds to its start on disable.
class EffectKinds : public Testing::WorldFixture {
protected:
    // End and V are separate types because an effect may take another kind of value than the
    // property it changes: a scale takes one float but is read back as a Vector3, and a fade takes
    // an alpha but is read back as a colour.
    template <typename FX, typename Get, typename V, typename End>
    void Expect(const char* name, typename FX::Target* target, End end, Get get, V expectedEnd) {
        SCOPED_TRACE(name);
        auto* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        auto* host = go->AddComponent<TweenVisualAdvanced>();
        host->PhaseDisable = TweenAnimationDisable::Rewind;
        auto& fx = host->SetEffect<FX>();
        fx.target = target;
        fx.EndValue = end;
        fx.Duration = 0.2f;
        fx.Ease = Engine::Ease::Linear;
        // Has to be read before the object is activated, since enabling starts the tween that
        // changes it.
        auto start = get();
        go->SetActive(true);
        Seconds(0.3f);
        EXPECT_TRUE(Near(get(), expectedEnd));
        go->SetActive(false);
        EXPECT_TRUE(Near(get(), start));
    }
};

TEST_F(EffectKinds, EachKindTweensItsPropertyAndRewinds) {
    auto* t = Engine::GameObject::Create("t")->transform();
    // Three different axes show that the single value 2 replaces each of them and that the rewind
    // brings each one back.
    t->SetLocalScale({1, 2, 3});
    Expect<Effect::Transform_Move>(
        "move", t, Vector3{1, 2, 3}, [t] { return t->position(); }, Vector3{1, 2, 3});
    Expect<Effect::Transform_Scale>(
        "scale", t, 2.0f, [t] { return t->localScale(); }, Vector3{2, 2, 2});

    // A punch swings out and settles back where it started.
    t->SetPosition({3, 0, 0});
    // The end value is the swing here, not a destination, so the expected end equals the start of
    // (3, 0, 0).
    Expect<Effect::Punch_Position>(
        "punch", t, Vector3{0, 1, 0}, [t] { return t->position(); }, Vector3{3, 0, 0});

    auto* canvas = Engine::UI::NewCanvas("c", 0);
    // Different values per channel make it visible if the fade touches more than the alpha.
    auto* image = Engine::UI::NewImage("img", canvas->transform(), {10, 10}, {0.2f, 0.4f, 0.6f, 1});
    auto* rect = image->rectTransform();
    Expect<Effect::Rect_SizeDelta>(
        "size", rect, Engine::Vector2{40, 50}, [rect] { return rect->sizeDelta(); }, Engine::Vector2{40, 50});
    Expect<Effect::Rect_OffsetMin>(
        "offset", rect, Engine::Vector2{-30, -30}, [rect] { return rect->offsetMin(); },
        Engine::Vector2{-30, -30});
    Expect<Effect::Image_Fade>(
        "fade", image, 0.0f, [image] { return image->color; }, Engine::Color{0.2f, 0.4f, 0.6f, 0});

    auto* sprite = Engine::GameObject::Create("s")->AddComponent<Engine::SpriteRenderer>();
    Expect<Effect::Sprite_Color>(
        "sprite", sprite, Engine::Color::Red(), [sprite] { return sprite->color; }, Engine::Color::Red());

    auto shared = std::make_shared<Engine::Material>();
    auto* other = Engine::GameObject::Create("o")->AddComponent<Engine::SpriteRenderer>();
    other->sharedMaterial = shared;
    sprite->sharedMaterial = shared;
    // The getter goes through the renderer on each read, because the effect puts a material of its
    // own there. A captured pointer to the shared material would not see the change.
    Expect<Effect::Material_Color>(
        "material", sprite, Engine::Color::Blue(), [sprite] { return sprite->sharedMaterial->color; },
        Engine::Color::Blue());
    EXPECT_NE(sprite->sharedMaterial, shared);  // tweened on an instance of its own
    EXPECT_EQ(shared->color, Engine::Color::White());

    auto* light = Engine::GameObject::Create("l")->AddComponent<Engine::Light>();
    Expect<Effect::Light_Intensity>(
        "light", light, 3.0f, [light] { return light->intensity; }, 3.0f);
    auto* source = Engine::GameObject::Create("a")->AddComponent<Engine::AudioSource>();
    Expect<Effect::Audio_Volume>(
        "volume", source, 0.25f, [source] { return source->volume(); }, 0.25f);

    // The perspective field is stored on the camera's lens; the pixel rectangle is the viewport
    // in screen pixels.
    auto* camera = Engine::GameObject::Create("cam")->AddComponent<Engine::Camera>();
    Expect<Effect::Camera_OrthoSize>(
        "ortho", camera, 3.0f, [camera] { return camera->orthographicSize; }, 3.0f);
    Expect<Effect::Camera_FOV>(
        "fov", camera, 90.0f, [camera] { return Vantix::Tweening::Props::CameraFOV::Get(camera); }, 90.0f);
    EXPECT_NE(camera->GetComponent<Engine::PerspectiveLens>(), nullptr);
    // The size fixes the conversion between pixels and viewport: on 1000 by 2000 the rectangle (0,
    // 1000, 500, 1000) is the viewport (0, 0.5, 0.5, 0.5).
    Engine::Screen::SetSize(1000, 2000);
    Expect<Effect::Camera_PixelRect>(
        "pixels", camera, Engine::Rect{0, 1000, 500, 1000}, [camera] { return camera->pixelRect(); },
        Engine::Rect{0, 1000, 500, 1000});
}

}  // namespace
