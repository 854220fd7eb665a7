/*
 * Sizes an image to its sprite and fits the sprite into the rectangle without distortion.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetNativeSize() {
    if (!sprite || !rectTransform()) return;
    rectTransform()->SetSizeDelta({sprite->width, sprite->height});
}

Image::DrawRect Image::ContentRect() const {
    UIRect r = rectTransform() ? rectTransform()->rect() : UIRect{};
    DrawRect d{r.x, r.y, r.width, r.height};
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = sprite->width / sprite->height;
        float rectAspect = r.width / r.height;
        // The relatively wider sprite keeps the full width: 200 by 100 in a 100 by 100 rectangle
        // gets h = 50 and y raised by 25, which centres it.
        if (spriteAspect > rectAspect) {
            d.h = r.width / spriteAspect;
            d.y = r.y + (r.height - d.h) * 0.5f;
        } else {
            d.w = r.height * spriteAspect;
            d.x = r.x + (r.width - d.w) * 0.5f;
        }
    }
    return d;
}

}  // namespace Engine
