/*
 * Keeps the classic draw controller in a single slot, created on first use and shared by setter
 * and getter. A world reset empties it, so no old controller stays registered.
 */
#include "gameplay/IDrawController.h"

#include "engine/core/World.h"
#include "gameplay/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<IDrawController>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<IDrawController>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IDrawController::SetClassic(IDrawController* controller) {
    State().Set(controller);
}
IDrawController* IDrawController::Classic() {
    return State().Get();
}

}  // namespace Ostrel::Core
