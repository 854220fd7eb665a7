/*
 * Keeps separate classic and challenge registrations of one interface in two InterfaceSlot
 * instances.
 */
#include "gameplay/interfaces/IDrawController.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {
namespace {

// Tags used only as template arguments, so they need no definition; using the wrong one would mix
// up the two modes.
struct ClassicSlot;
struct ChallengeSlot;

}  // namespace

void IDrawController::SetClassic(IDrawController* controller) {
    InterfaceSlot<IDrawController, ClassicSlot>::Set(controller);
}
IDrawController* IDrawController::Classic() {
    return InterfaceSlot<IDrawController, ClassicSlot>::Get();
}
void IDrawController::SetChallenge(IDrawController* controller) {
    InterfaceSlot<IDrawController, ChallengeSlot>::Set(controller);
}
IDrawController* IDrawController::Challenge() {
    return InterfaceSlot<IDrawController, ChallengeSlot>::Get();
}

}  // namespace Ostrel::Core
