#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A UI image: a sprite drawn in the element's rectangle, simple, nine-sliced or filled.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: border in sprite pixels (left, bottom, right, top). A horizontal or vertical fill
    // with a border draws its filled part sliced, so a bar keeps its rounded ends.
    float border[4] = {0, 0, 0, 0};

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void SetNativeSize();
    // The part of the rectangle the sprite covers after preserve-aspect.
    struct DrawRect {
        float x, y, w, h;
    };
    DrawRect ContentRect() const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine
