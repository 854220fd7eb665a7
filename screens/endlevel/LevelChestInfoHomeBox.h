#pragma once

#include "screens/endlevel/LevelChestInfoBox.h"

namespace Ostrel::Box {

// The chest info screen over the home screen; Play starts the level as the home's play button.
class LevelChestInfoHomeBox : public LevelChestInfoBox<LevelChestInfoHomeBox> {
public:
    void Play();
};

}  // namespace Ostrel::Box
