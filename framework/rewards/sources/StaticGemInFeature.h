#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of gems.
class StaticGemInFeature : public StaticInFeature<Currency::Gem> {};

}  // namespace Vantix::SourceInGame
