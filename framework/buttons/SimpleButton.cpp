/*
 * Forwards the caption to a live title and starts the pulse only with useEffect set.
 */
#include "framework/buttons/SimpleButton.h"

namespace Vantix::Tools::UI {

void SimpleButton::SetText(const std::string& text) {
    if (title) title->SetText(text);
}

void SimpleButton::PlaySpecialEffect() {
    if (useEffect) Pulse(factor, duration);
}

}  // namespace Vantix::Tools::UI
