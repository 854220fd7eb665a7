/*
 * Holds the tutorial screens in their own slot, so registering them leaves the play screens'
 * registration as it was.
 */
#include "gameplay/interfaces/ITutorialScreens.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {

void ITutorialScreens::Set(ITutorialScreens* screens) {
    InterfaceSlot<ITutorialScreens>::Set(screens);
}
ITutorialScreens* ITutorialScreens::Get() {
    return InterfaceSlot<ITutorialScreens>::Get();
}

}  // namespace Ostrel::Core
