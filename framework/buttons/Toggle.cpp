/*
 * Keeps the switch state and draws it: ToggleHandle flips through Setup, which stores isOn before
 * Setting applies it to whichever parts are set.
 */
#include "framework/buttons/Toggle.h"

namespace Vantix::Tools::Sound {

void Toggle::Setting() {
    if (icon) icon->sprite = isOn ? onIcon : offIcon;
    if (panel) panel->sprite = isOn ? onPanel : offPanel;
    if (rectTransform) rectTransform->SetAnchoredPosition(isOn ? onPosition : offPosition);
    if (redLine) redLine->SetActive(!isOn);
}

void Toggle::Setup(bool on) {
    isOn = on;
    Setting();
}

void Toggle::ToggleHandle() {
    Setup(!isOn);
}

}  // namespace Vantix::Tools::Sound
