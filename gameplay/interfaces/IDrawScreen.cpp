#include "gameplay/interfaces/IDrawScreen.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

struct Screens {
    InterfaceRef<IDrawScreen> classic;
    InterfaceRef<IDrawScreen> tutorial;
    InterfaceRef<IDrawScreen> challenge;
};

Screens& State() {
    static auto* state = [] {
        auto* s = new Screens();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void IDrawScreen::SetClassic(IDrawScreen* screen) {
    State().classic.Set(screen);
}
IDrawScreen* IDrawScreen::Classic() {
    return State().classic.Get();
}
void IDrawScreen::SetTutorial(IDrawScreen* screen) {
    State().tutorial.Set(screen);
}
IDrawScreen* IDrawScreen::Tutorial() {
    return State().tutorial.Get();
}
void IDrawScreen::SetChallenge(IDrawScreen* screen) {
    State().challenge.Set(screen);
}
IDrawScreen* IDrawScreen::Challenge() {
    return State().challenge.Get();
}

}  // namespace Ostrel::Core
