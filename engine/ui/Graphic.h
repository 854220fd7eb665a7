#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class RectTransform;

// Something a canvas draws: a colour, a material and whether it takes pointer hits.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Multiplied into the colour when drawn: selectables show their state here, leaving `color`
    // to the game.
    Color tint = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    void Awake() override;
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // True when `screen` (pixels) falls inside this graphic's rectangle as drawn.
    virtual bool HitTest(Vector2 screen) const;
    // Screen point into this graphic's local space (pixels in, rectangle units out).
    bool ScreenToLocal(Vector2 screen, Vector2& local) const;
    // Colour with every canvas group's alpha applied: what is drawn.
    Color DrawColor() const;
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

private:
    // canvas() as of a structure generation: the walk up runs again only when the tree changed.
    mutable Canvas* canvas_ = nullptr;
    mutable unsigned canvasAt_ = 0;
    mutable bool canvasKnown_ = false;
    // The canvas groups on and above this graphic, as of a structure generation; their alpha is
    // read at each draw.
    mutable std::vector<const CanvasGroup*> groups_;
    mutable unsigned groupsAt_ = 0;
    mutable bool groupsKnown_ = false;
};

}  // namespace Engine
