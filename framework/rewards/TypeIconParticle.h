#pragma once

namespace Vantix::Customs {

// The currencies an icon burst can show.
enum class TypeIconParticle { Money = 0, Gem = 1, Key = 2, Ticket = 3 };

}  // namespace Vantix::Customs
