#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A random amount of tickets.
class GachaTicketInFeature : public GachaInFeature<Currency::Ticket> {};

}  // namespace Vantix::SourceInGame
