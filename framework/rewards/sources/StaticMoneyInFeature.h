#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of money, 100 unless the asset says otherwise.
class StaticMoneyInFeature : public StaticInFeature<Currency::Money, 100> {};

}  // namespace Vantix::SourceInGame
