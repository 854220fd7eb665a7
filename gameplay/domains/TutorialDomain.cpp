/*
 * Binds the inherited stroke handling to the tutorial's controller and screen, both looked up
 * again on each call and not kept.
 */
#include "gameplay/domains/TutorialDomain.h"

#include "gameplay/controllers/TutorialController.h"
#include "gameplay/interfaces/IDrawScreen.h"
#include "gameplay/level/TutorialLevel.h"

namespace Ostrel::Core {

IDrawController* TutorialDomain::Controller() const {
    return Manager::TutorialController::Instance();
}

IDrawScreen* TutorialDomain::Screen() const {
    return IDrawScreen::Tutorial();
}

// Ignores the controller passed in and asks the concrete tutorial controller, whose point list is
// used directly; null without one.
const std::vector<Engine::Ref<Point>>* TutorialDomain::CurrentPoints(IDrawController&) const {
    Manager::TutorialController* controller = Manager::TutorialController::Instance();
    return controller ? controller->GetAllPointsInCurLevel() : nullptr;
}

// A missing controller or level counts as not taking input.
bool TutorialDomain::TakesInput() const {
    Manager::TutorialController* controller = Manager::TutorialController::Instance();
    TutorialLevel* level = controller ? controller->tutorialLevel.Get() : nullptr;
    return level && level->OpeningEnded();
}

}  // namespace Ostrel::Core
