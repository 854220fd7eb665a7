/*
 * Passes Play on to the end-of-level screen's NextGame, and does nothing when GetScreen finds no
 * such screen.
 */
#include "screens/endlevel/LevelChestInfoEndgameBox.h"

#include "framework/boxes/ScreenManager.h"
#include "screens/endlevel/EndgameBox.h"

namespace Ostrel::Box {

void LevelChestInfoEndgameBox::Play() {
    if (EndgameBox* endgame = Vantix::ScreenManager::GetScreen<EndgameBox>()) endgame->NextGame();
}

}  // namespace Ostrel::Box
