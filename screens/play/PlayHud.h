#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"

// What the play HUDs share, over their own fields of the same names: the tip bubble, the lose
// flash and the three display states.
namespace Ostrel::Box::PlayHud {

inline constexpr float kBubbleTime = 0.3f;
inline constexpr float kBubbleHold = 2.0f;
inline constexpr float kFlashHalf = 0.25f;
inline constexpr float kResetAt = 0.35f;

inline void SetOn(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Opens the bubble, holds it and closes it again; a second open while shown changes nothing.
template <typename Box>
void OpenBubble(Box& box) {
    if (box.notifying) return;
    Engine::Transform* bubble = box.notification.Get();
    if (!bubble) return;
    box.notifying = true;
    box.notiTween.Kill();
    Engine::Ref<Box> self = &box;
    box.notiTween =
        Engine::Motion::Scale(bubble, 1.0f, kBubbleTime).Ease(Engine::Ease::OutBack).EndDelay(kBubbleHold);
    box.notiTween.OnComplete([self] {
        if (Box* b = self.Get()) b->CloseNotification();
    });
}

template <typename Box>
void CloseBubble(Box& box) {
    if (!box.notifying) return;
    box.notifying = false;
    box.notiTween.Kill();
    if (Engine::Transform* bubble = box.notification.Get())
        box.notiTween = Engine::Motion::Scale(bubble, 0.0f, kBubbleTime).Ease(Engine::Ease::InBack);
}

// The bubble hidden at once, as a HUD opens.
template <typename Box>
void HideBubble(Box& box) {
    if (Engine::Transform* bubble = box.notification.Get()) bubble->SetLocalScale(Engine::Vector3::Zero());
    box.notifying = false;
}

// The normal display: level label and buttons, no badge, no flash.
template <typename Box>
void ShowNormal(Box& box) {
    SetOn(box.WinContent, false);
    SetOn(box.NormalContent, true);
    SetOn(box.LoseContent, false);
}

template <typename Box>
void ShowWin(Box& box) {
    SetOn(box.NormalContent, false);
    SetOn(box.WinContent, true);
}

template <typename Box>
void SetBoosterGlow(Box& box, bool active) {
    SetOn(box.skipButtonGlow, active);
    SetOn(box.hintButtonGlow, active);
}

// The cross fades in and out over 0.5 s; the level is reset at 0.35 s through `reset`, and the
// flash's content goes off at the end.
template <typename Box, typename Reset>
Engine::Motion::Sequence LoseFlash(Box& box, Reset reset) {
    namespace Motion = Engine::Motion;
    Engine::Image* cross = box.xImage.Get();
    if (!cross) return {};
    cross->color = Engine::Color(1, 1, 1, 0);
    SetOn(box.LoseContent, true);
    Engine::Ref<Box> self = &box;
    Motion::Sequence flash = Motion::NewSequence(&box);
    flash.Ease(Engine::Ease::Linear);
    flash.Append(Motion::Value<float>(cross, 0.0f, 1.0f, kFlashHalf, [cross](float a) { cross->color.a = a; })
                     .Ease(Engine::Ease::Linear)
                     .Loops(2, Engine::LoopMode::Rewind));
    flash.InsertCallback(kResetAt, [self, reset] {
        if (self) reset();
    });
    flash.OnComplete([self] {
        if (Box* b = self.Get()) SetOn(b->LoseContent, false);
    });
    return flash;
}

}  // namespace Ostrel::Box::PlayHud
