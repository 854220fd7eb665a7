#pragma once

#include "framework/rewards/sources/UnitInFeature.h"

namespace Vantix::SourceInGame {

// A source of special items; a derived source that knows the player's items may say the item is
// owned already.
class GachaSpecialInFeature : public UnitInFeature {
public:
    virtual bool CheckOwned() { return false; }
};

}  // namespace Vantix::SourceInGame
