#include "gameplay/interfaces/IWipeTarget.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<IWipeTarget>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<IWipeTarget>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IWipeTarget::SetChallenge(IWipeTarget* target) {
    State().Set(target);
}
IWipeTarget* IWipeTarget::Challenge() {
    return State().Get();
}

}  // namespace Ostrel::Core
