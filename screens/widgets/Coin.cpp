/*
 * Places one coin image and builds its tweens, which are returned so that the caller can time or
 * chain them.
 */
#include "screens/widgets/Coin.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Ostrel::UI {

void Coin::Setup(Engine::Vector2 anchoredPosition) {
    if (Engine::RectTransform* rect = rectTranform.Get()) rect->SetAnchoredPosition(anchoredPosition);
}

Engine::Motion::Tween Coin::Move(Engine::Vector2 anchoredPosition, float duration, float delay) {
    Engine::RectTransform* rect = rectTranform.Get();
    // Without a rect the caller still gets a tween object, built on a default id.
    if (!rect) return Engine::Motion::Tween(Engine::TweenId{});
    // InBack pulls the coin slightly backwards before it flies to its target.
    return Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(rect, anchoredPosition, duration))
        .Ease(Engine::Ease::InBack)
        .Delay(delay);
}

Engine::Motion::Tween Coin::Scale(float endValue, float duration, float delay) {
    Engine::RectTransform* rect = rectTranform.Get();
    if (!rect) return Engine::Motion::Tween(Engine::TweenId{});
    return Engine::Motion::Scale(rect, endValue, duration).Delay(delay);
}

}  // namespace Ostrel::UI
