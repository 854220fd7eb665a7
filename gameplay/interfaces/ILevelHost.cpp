#include "gameplay/interfaces/ILevelHost.h"

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {
namespace {

struct Hosts {
    InterfaceRef<ILevelHost> classic;
    InterfaceRef<ILevelHost> challenge;
};

Hosts& State() {
    static Hosts* state = [] {
        auto* s = new Hosts();
        Engine::World::AddResetHook([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

void ILevelHost::SetClassic(ILevelHost* host) {
    State().classic.Set(host);
}
void ILevelHost::SetChallenge(ILevelHost* host) {
    State().challenge.Set(host);
}
ILevelHost* ILevelHost::Classic() {
    return State().classic.Get();
}
ILevelHost* ILevelHost::Challenge() {
    return State().challenge.Get();
}

}  // namespace Ostrel::Core
