#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of keys.
class StaticKeyInFeature : public StaticInFeature<Currency::Key> {};

}  // namespace Vantix::SourceInGame
