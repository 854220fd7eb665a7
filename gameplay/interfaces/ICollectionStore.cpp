/*
 * Forwards to one InterfaceSlot keyed by the interface alone, as there is a single store for all
 * modes.
 */
#include "gameplay/interfaces/ICollectionStore.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {

void ICollectionStore::SetInstance(ICollectionStore* store) {
    InterfaceSlot<ICollectionStore>::Set(store);
}
ICollectionStore* ICollectionStore::Instance() {
    return InterfaceSlot<ICollectionStore>::Get();
}

}  // namespace Ostrel::Core
