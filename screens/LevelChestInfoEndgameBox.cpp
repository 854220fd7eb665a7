/*
 * Continues from the chest info to the next game through the registered EndgameBox, if there is
 * one.
 */
#include "screens/LevelChestInfoEndgameBox.h"

#include "framework/ScreenManager.h"
#include "screens/EndgameBox.h"

namespace Ostrel::Box {

void LevelChestInfoEndgameBox::Play() {
    if (EndgameBox* endgame = Vantix::ScreenManager::GetScreen<EndgameBox>()) endgame->NextGame();
}

}  // namespace Ostrel::Box
