/*
 * Keeps two draw screens in one array created on first use: slot 0 for classic, slot 1 for
 * tutorial. Each setter fills the slot its getter reads, and a world reset empties both together.
 */
#include "gameplay/IDrawScreen.h"

#include "engine/core/World.h"
#include "gameplay/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

InterfaceRef<IDrawScreen>& State(int mode = 0) {
    static auto* state = [] {
        auto* s = new InterfaceRef<IDrawScreen>[2]();
        Engine::World::AddResetHook([s] { s[0] = s[1] = {}; });
        return s;
    }();
    return state[mode];
}

}  // namespace

void IDrawScreen::SetClassic(IDrawScreen* screen) {
    State().Set(screen);
}
IDrawScreen* IDrawScreen::Classic() {
    return State().Get();
}
void IDrawScreen::SetTutorial(IDrawScreen* screen) {
    State(1).Set(screen);
}
IDrawScreen* IDrawScreen::Tutorial() {
    return State(1).Get();
}

}  // namespace Ostrel::Core
