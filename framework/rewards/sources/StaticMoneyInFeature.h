#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of money.
class StaticMoneyInFeature : public StaticInFeature<Currency::Money> {};

}  // namespace Vantix::SourceInGame
