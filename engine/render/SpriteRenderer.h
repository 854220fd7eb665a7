#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its transform: sized by the sprite's pixels per unit around its pivot, tinted
// by colour times the material's colour.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void BuildDrawItems(DrawContext& context) override;
};

}  // namespace Engine
