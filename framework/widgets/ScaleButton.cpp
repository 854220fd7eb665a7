/*
 * Pointer events record the touch and choose growing or shrinking, and both end in TweenTo, which
 * cancels the running tween so that two never pull at the target. Enter and exit act only during a
 * touch, so hovering changes nothing.
 */
#include "framework/widgets/ScaleButton.h"

#include <cmath>

#include "engine/core/GameObject.h"

void ScaleButton::Awake() {
    if (!target) target = transform();
    target->SetLocalScale(Engine::Vector3::One());
}

void ScaleButton::OnDestroy() {
    // The target may be another object that outlives this one, so its tween is stopped here.
    tween.Cancel();
}

void ScaleButton::OnPointerDown(Engine::PointerEventData&) {
    isTouchDown = true;
    ScaleUp();
}

void ScaleButton::OnPointerUp(Engine::PointerEventData&) {
    isTouchDown = false;
    ScaleDown();
}

void ScaleButton::OnPointerExit(Engine::PointerEventData&) {
    if (isTouchDown) ScaleDown();
}

void ScaleButton::OnPointerEnter(Engine::PointerEventData&) {
    if (isTouchDown) ScaleUp();
}

void ScaleButton::ScaleUp() {
    // Timed for the full range: 0.1 / 1.0 is 0.1 s, even from a half-grown target.
    TweenTo(SCALE_UP_VALUE, std::fabs(SCALE_UP_VALUE - DEFAULT_VALUE) / scaleSpeed);
}

// Timed from where the target stands, so a shrink that interrupts a half-done growth is quicker.
void ScaleButton::ScaleDown() {
    Engine::Transform* t = target.Get();
    float from = t ? t->localScale().x : DEFAULT_VALUE;
    TweenTo(DEFAULT_VALUE, std::fabs(DEFAULT_VALUE - from) / scaleSpeed);
}

void ScaleButton::TweenTo(float to, float seconds) {
    tween.Cancel();
    Engine::Transform* t = target.Get();
    if (!t) return;
    tween = Engine::Anim::Scale(t->gameObject(), Engine::Vector3(to, to, to), seconds).SetIgnoreTimeScale();
}
