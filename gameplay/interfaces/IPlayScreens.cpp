#include "gameplay/interfaces/IPlayScreens.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<IPlayScreens>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<IPlayScreens>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IPlayScreens::Set(IPlayScreens* screens) {
    State().Set(screens);
}
IPlayScreens* IPlayScreens::Get() {
    return State().Get();
}

}  // namespace Ostrel::Core
