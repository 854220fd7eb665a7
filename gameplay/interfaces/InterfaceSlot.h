#pragma once

#include "engine/core/World.h"
#include "gameplay/interfaces/InterfaceRef.h"

namespace Ostrel::Core {

// Where an upper layer registers its implementation of a gameplay interface. Each tag is one
// slot (an interface may have several, one per play mode); a slot reads empty once its engine
// object is destroyed, and World::Reset empties it, so that no test inherits another's screens.
template <typename I, typename Tag = I>
class InterfaceSlot {
public:
    static void Set(I* implementation) { Registered().Set(implementation); }
    static I* Get() { return Registered().Get(); }

private:
    // Never destroyed, so that the world's reset hook, which points at it, never outlives it.
    static InterfaceRef<I>& Registered() {
        static auto* slot = [] {
            auto* s = new InterfaceRef<I>();
            Engine::World::AddResetHook([s] { *s = {}; });
            return s;
        }();
        return *slot;
    }
};

}  // namespace Ostrel::Core
