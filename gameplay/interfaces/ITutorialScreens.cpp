#include "gameplay/interfaces/ITutorialScreens.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<ITutorialScreens>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<ITutorialScreens>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void ITutorialScreens::Set(ITutorialScreens* screens) {
    State().Set(screens);
}
ITutorialScreens* ITutorialScreens::Get() {
    return State().Get();
}

}  // namespace Ostrel::Core
