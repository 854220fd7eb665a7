/*
 * Carries requests from the end screens to whichever controllers and screens exist at that moment.
 * The level change comes in two steps for both modes: the NextLevel calls go to a controller, the
 * PlayNext calls to the play screen. Everything is looked up afresh on each call, so no pointer to
 * a screen or controller is kept here.
 */
#include "screens/endlevel/EndLevelPlay.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "screens/home/HomeBox.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"

namespace Ostrel::Box {
namespace {

std::unique_ptr<EndLevelPlay>& Current() {
    // Starts null and registers its reset hook a single time. After a reset the next Get builds
    // the default object again.
    static std::unique_ptr<EndLevelPlay> play = [] {
        Engine::World::AddResetHook([] { Current().reset(); });
        return std::unique_ptr<EndLevelPlay>();
    }();
    return play;
}

}  // namespace

void EndLevelPlay::ClassicNextLevel() {
    // A missing controller is logged here because the stored level then fails to advance; a
    // missing play screen is passed over silently.
    if (Manager::GameController* controller = Manager::GameController::Instance())
        controller->NextLevel();
    else
        Engine::Debug::LogWarning("EndLevelPlay: no classic controller; the level stays");
}

void EndLevelPlay::ClassicPlayNext() {
    if (GameplayBox* hud = Vantix::ScreenManager::GetScreen<GameplayBox>()) hud->NextLevel();
}

void EndLevelPlay::ChallengeNextLevel() {
    if (Manager::ChallengeController* controller = Manager::ChallengeController::Instance())
        controller->NextLevel();
    else
        Engine::Debug::LogWarning("EndLevelPlay: no challenge controller; the challenge level stays");
}

void EndLevelPlay::ChallengePlayNext() {
    if (ChallengeBox* hud = Vantix::ScreenManager::GetScreen<ChallengeBox>()) hud->NextLevel();
}

void EndLevelPlay::SetColorDrawSparkle(Engine::Color color) {
    if (Manager::GameController* controller = Manager::GameController::Instance())
        controller->SetColorDrawSparkle(color);
}

void EndLevelPlay::ResetBackground() {
    if (BackgroundBox* background = Vantix::ScreenManager::GetScreen<BackgroundBox>())
        background->ResetBackground();
}

void EndLevelPlay::HomeTapToPlay() {
    if (HomeBox* home = Vantix::ScreenManager::GetScreen<HomeBox>()) home->TapToPlayButton();
}

// The reference lasts only until the next Set or reset, so call Get each time instead of storing
// it.
EndLevelPlay& EndLevelPlay::Get() {
    auto& play = Current();
    if (!play) play = std::make_unique<EndLevelPlay>();
    return *play;
}

void EndLevelPlay::Set(std::unique_ptr<EndLevelPlay> play) {
    // Destroys the previous object. Passing null brings the default back on the next Get.
    Current() = std::move(play);
}

}  // namespace Ostrel::Box
