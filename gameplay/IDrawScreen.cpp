#include "gameplay/IDrawScreen.h"

#include "engine/core/World.h"
#include "gameplay/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<IDrawScreen>& State() {
    static auto* state = [] {
        auto* s = new InterfaceRef<IDrawScreen>();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IDrawScreen::SetClassic(IDrawScreen* screen) {
    State().Set(screen);
}
IDrawScreen* IDrawScreen::Classic() {
    return State().Get();
}

}  // namespace Ostrel::Core
