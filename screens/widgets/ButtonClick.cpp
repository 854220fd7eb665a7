/*
 * Passes a press on to the shared sound manager for sound and vibration, doing nothing when there
 * is none.
 */
#include "screens/widgets/ButtonClick.h"

#include "framework/sound/SoundManager.h"

namespace Ostrel::UI {
namespace {

constexpr int kVibrateMs = 100;

}  // namespace

void ButtonClick::Click() {
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) {
        sound->PlaySFX("Click");
        sound->Vibrate(kVibrateMs);
    }
}

}  // namespace Ostrel::UI
