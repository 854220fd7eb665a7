/*
 * Keeps the play screens in the slot keyed by their own interface type, so Get reads null after
 * World::Reset.
 */
#include "gameplay/interfaces/IPlayScreens.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {

void IPlayScreens::Set(IPlayScreens* screens) {
    InterfaceSlot<IPlayScreens>::Set(screens);
}
IPlayScreens* IPlayScreens::Get() {
    return InterfaceSlot<IPlayScreens>::Get();
}

}  // namespace Ostrel::Core
