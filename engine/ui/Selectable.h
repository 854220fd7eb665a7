/*
 * Declares the shared state and pointer handling behind interactive widgets: the flags, the
 * colours and sprites for each look, and ApplyState to put them on targetGraphic. A derived widget
 * that overrides a pointer handler needs to call the base one too, or pressed_ and hovered_ go
 * stale.
 */
#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

enum class SelectableTransition { None, ColorTint, SpriteSwap };

// Base of the engine's interactive widgets: an interactable switch and a visual state on a
// target graphic (tinted or sprite-swapped).
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Optional: ApplyState passes over a null one and falls through to the next choice, the normal
    // sprite last.
    std::shared_ptr<Sprite> pressedSprite, disabledSprite;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // Puts the current state on the graphic without waiting for a pointer event.
    void OnEnable() override { ApplyState(); }
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

protected:
    void ApplyState();
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;

private:
    std::shared_ptr<Sprite> normalSprite_;
    // A flag of its own, since a null normalSprite_ can be a genuine captured value.
    bool spriteCaptured_ = false;
};

}  // namespace Engine
