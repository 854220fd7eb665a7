#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A random amount of gems.
class GachaGemInFeature : public GachaInFeature<Currency::Gem> {};

}  // namespace Vantix::SourceInGame
