/*
 * Keeps up to three tip-bubble screens registered side by side, one slot per mode. Setting one
 * leaves the other two as they were.
 */
#include "gameplay/interfaces/IDrawScreen.h"

#include "gameplay/interfaces/InterfaceSlot.h"

namespace Ostrel::Core {
namespace {

// Empty tags that make each InterfaceSlot a distinct type. The unnamed namespace keeps them apart
// from the equally named tags of other interfaces.
struct ClassicSlot;
struct TutorialSlot;
struct ChallengeSlot;

}  // namespace

void IDrawScreen::SetClassic(IDrawScreen* screen) {
    InterfaceSlot<IDrawScreen, ClassicSlot>::Set(screen);
}
IDrawScreen* IDrawScreen::Classic() {
    return InterfaceSlot<IDrawScreen, ClassicSlot>::Get();
}
void IDrawScreen::SetTutorial(IDrawScreen* screen) {
    InterfaceSlot<IDrawScreen, TutorialSlot>::Set(screen);
}
IDrawScreen* IDrawScreen::Tutorial() {
    return InterfaceSlot<IDrawScreen, TutorialSlot>::Get();
}
void IDrawScreen::SetChallenge(IDrawScreen* screen) {
    InterfaceSlot<IDrawScreen, ChallengeSlot>::Set(screen);
}
IDrawScreen* IDrawScreen::Challenge() {
    return InterfaceSlot<IDrawScreen, ChallengeSlot>::Get();
}

}  // namespace Ostrel::Core
