/*
 * Passes the play button on to the current EndLevelPlay object.
 */
#include "screens/LevelChestInfoHomeBox.h"

#include "screens/EndLevelPlay.h"

namespace Ostrel::Box {

void LevelChestInfoHomeBox::Play() {
    EndLevelPlay::Get().HomeTapToPlay();
}

}  // namespace Ostrel::Box
