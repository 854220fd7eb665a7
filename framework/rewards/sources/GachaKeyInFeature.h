#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A random amount of keys.
class GachaKeyInFeature : public GachaInFeature<Currency::Key> {};

}  // namespace Vantix::SourceInGame
