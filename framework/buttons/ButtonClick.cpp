/*
 * Plays the "Button" effect through SoundManager, or nothing when there is no instance.
 */
#include "framework/buttons/ButtonClick.h"

#include "framework/sound/SoundManager.h"

namespace Vantix::Tools::UI {

void ButtonClick::OnClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("Button");
}

}  // namespace Vantix::Tools::UI
