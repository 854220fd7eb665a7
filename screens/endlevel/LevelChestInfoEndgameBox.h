#pragma once

#include "screens/endlevel/LevelChestInfoBox.h"

namespace Ostrel::Box {

// The chest info screen over the end-of-level screen; Play goes on to the next level.
class LevelChestInfoEndgameBox : public LevelChestInfoBox<LevelChestInfoEndgameBox> {
public:
    void Play();
};

}  // namespace Ostrel::Box
