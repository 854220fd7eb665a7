#pragma once

#include "framework/rewards/sources/CurrencyInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of tickets.
class StaticTicketInFeature : public StaticInFeature<Currency::Ticket> {};

}  // namespace Vantix::SourceInGame
