/*
 * Hands Play over to EndLevelPlay's HomeTapToPlay and keeps no state.
 */
#include "screens/endlevel/LevelChestInfoHomeBox.h"

#include "screens/endlevel/EndLevelPlay.h"

namespace Ostrel::Box {

void LevelChestInfoHomeBox::Play() {
    EndLevelPlay::Get().HomeTapToPlay();
}

}  // namespace Ostrel::Box
