/*
 * Declares the tween starters for UI elements. Each call takes the element, the value to reach and
 * a duration, and returns an id by value. No start value is passed.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

// Only pointers to these classes appear below, so forward declarations are enough, and callers
// include the full headers only when they use the elements themselves. They stand outside UITweens
// so that they name the engine's own classes.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween kinds of UI elements, over TweenKinds; both call shapes wrap the ids
// (Motion::Tween(UITweens::AnchoredPosition(rect, {0, 40}, 0.3f)).Ease(Ease::OutBack)).
namespace UITweens {

TweenId AnchoredPosition(RectTransform* r, Vector2 to, float duration);
TweenId AnchoredPosition3D(RectTransform* r, Vector3 to, float duration);
TweenId SizeDelta(RectTransform* r, Vector2 to, float duration);
TweenId Pivot(RectTransform* r, Vector2 to, float duration);
TweenId AnchorMin(RectTransform* r, Vector2 to, float duration);
TweenId AnchorMax(RectTransform* r, Vector2 to, float duration);
TweenId OffsetMin(RectTransform* r, Vector2 to, float duration);
TweenId OffsetMax(RectTransform* r, Vector2 to, float duration);
TweenId GraphicColor(Graphic* g, Color to, float duration);
TweenId GraphicAlpha(Graphic* g, float to, float duration);
TweenId FillAmount(Image* image, float to, float duration);
TweenId GroupAlpha(CanvasGroup* group, float to, float duration);

}  // namespace UITweens
}  // namespace Engine
