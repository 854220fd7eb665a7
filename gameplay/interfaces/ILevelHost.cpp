/*
 * Stores the classic and challenge level hosts in separate slots, so registering one does not
 * replace the other.
 */
#include "gameplay/interfaces/ILevelHost.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {
namespace {

// Declared only to tell the slots apart; each setter and getter pair must name the same tag.
struct ClassicSlot;
struct ChallengeSlot;

}  // namespace

void ILevelHost::SetClassic(ILevelHost* host) {
    InterfaceSlot<ILevelHost, ClassicSlot>::Set(host);
}
ILevelHost* ILevelHost::Classic() {
    return InterfaceSlot<ILevelHost, ClassicSlot>::Get();
}
void ILevelHost::SetChallenge(ILevelHost* host) {
    InterfaceSlot<ILevelHost, ChallengeSlot>::Set(host);
}
ILevelHost* ILevelHost::Challenge() {
    return InterfaceSlot<ILevelHost, ChallengeSlot>::Get();
}

}  // namespace Ostrel::Core
