#include "gameplay/interfaces/ICollectionStore.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<ICollectionStore>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<ICollectionStore>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void ICollectionStore::SetInstance(ICollectionStore* store) {
    State().Set(store);
}
ICollectionStore* ICollectionStore::Instance() {
    return State().Get();
}

}  // namespace Ostrel::Core
