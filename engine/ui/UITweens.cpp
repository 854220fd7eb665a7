/*
 * Each function names one animated value of a UI element and hands it, with the end value and
 * duration, to a TweenKinds helper that returns the tween's id. Property takes a reading member
 * and a setter, for values whose changes must go through the setter. Field takes a pointer to a
 * plain data member. Nothing is kept here, so easing, loops and delays are set afterwards through
 * the returned id.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/TweenKinds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UITweens {

TweenId AnchoredPosition(RectTransform* r, Vector2 to, float d) {
    // Getter and setter must name the same value, since the tween reads through one and writes
    // through the other.
    return TweenKinds::Property(r, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to,
                                d);
}
TweenId AnchoredPosition3D(RectTransform* r, Vector3 to, float d) {
    return TweenKinds::Property(r, &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D,
                                to, d);
}
TweenId SizeDelta(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, d);
}
TweenId Pivot(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::pivot, &RectTransform::SetPivot, to, d);
}
TweenId AnchorMin(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, to, d);
}
TweenId AnchorMax(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::anchorMax, &RectTransform::SetAnchorMax, to, d);
}
TweenId OffsetMin(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::offsetMin, &RectTransform::SetOffsetMin, to, d);
}
TweenId OffsetMax(RectTransform* r, Vector2 to, float d) {
    return TweenKinds::Property(r, &RectTransform::offsetMax, &RectTransform::SetOffsetMax, to, d);
}
TweenId GraphicColor(Graphic* g, Color to, float d) {
    // Colour is a plain public member with no setter to pass, so the field itself is tweened.
    return TweenKinds::Field(g, &Graphic::color, to, d);
}
TweenId GraphicAlpha(Graphic* g, float to, float d) {
    return TweenKinds::Property(g, &Graphic::alpha, &Graphic::SetAlpha, to, d);
}
TweenId FillAmount(Image* image, float to, float d) {
    // The same setter that ordinary code calls to change a fill amount.
    return TweenKinds::Property(image, &Image::fillAmount, &Image::SetFillAmount, to, d);
}
TweenId GroupAlpha(CanvasGroup* group, float to, float d) {
    return TweenKinds::Field(group, &CanvasGroup::alpha, to, d);
}

}  // namespace Engine::UITweens
