/*
 * Passes the challenge wipe target through one slot, where a later registration replaces the
 * earlier one.
 */
#include "gameplay/interfaces/IWipeTarget.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {

void IWipeTarget::SetChallenge(IWipeTarget* target) {
    InterfaceSlot<IWipeTarget>::Set(target);
}
IWipeTarget* IWipeTarget::Challenge() {
    return InterfaceSlot<IWipeTarget>::Get();
}

}  // namespace Ostrel::Core
