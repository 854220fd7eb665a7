/*
 * Fills in the image and rectangle references from the icon's own object wherever a builder left
 * them empty.
 */
#include "framework/rewards/IconElement.h"

#include "engine/core/GameObject.h"

namespace Vantix::Others {

void IconElement::Awake() {
    if (!icon) icon = GetComponent<Engine::Image>();
    if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
}

}  // namespace Vantix::Others
