#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A random amount of money.
class GachaMoneyInFeature : public GachaInFeature<Currency::Money> {};

}  // namespace Vantix::SourceInGame
