#include "gameplay/interfaces/IDrawController.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

struct Controllers {
    InterfaceRef<IDrawController> classic;
    InterfaceRef<IDrawController> challenge;
};

Controllers& State() {
    static auto* state = [] {
        auto* s = new Controllers();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IDrawController::SetClassic(IDrawController* controller) {
    State().classic.Set(controller);
}
IDrawController* IDrawController::Classic() {
    return State().classic.Get();
}
void IDrawController::SetChallenge(IDrawController* controller) {
    State().challenge.Set(controller);
}
IDrawController* IDrawController::Challenge() {
    return State().challenge.Get();
}

}  // namespace Ostrel::Core
