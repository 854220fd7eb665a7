/*
 * Keeps one shared EndLevelPlay, made on first use and replaceable through Set; its own methods
 * only log a warning or do nothing.
 */
#include "screens/EndLevelPlay.h"

#include "engine/core/World.h"
#include "engine/device/Log.h"

namespace Ostrel::Box {
namespace {

std::unique_ptr<EndLevelPlay>& Current() {
    // The initialiser runs once, so the reset hook is added once; after a world reset the slot is
    // empty and the next Get makes a new default object.
    static std::unique_ptr<EndLevelPlay> play = [] {
        Engine::World::AddResetHook([] { Current().reset(); });
        return std::unique_ptr<EndLevelPlay>();
    }();
    return play;
}

}  // namespace

void EndLevelPlay::ClassicNextLevel() {
    Engine::Debug::LogWarning("EndLevelPlay: no classic controller; the level stays");
}

void EndLevelPlay::ClassicPlayNext() {}

void EndLevelPlay::ChallengeNextLevel() {
    Engine::Debug::LogWarning("EndLevelPlay: no challenge controller; the challenge level stays");
}

void EndLevelPlay::ChallengePlayNext() {}

void EndLevelPlay::SetColorDrawSparkle(Engine::Color) {}

void EndLevelPlay::ResetBackground() {}

void EndLevelPlay::HomeTapToPlay() {}

EndLevelPlay& EndLevelPlay::Get() {
    auto& play = Current();
    if (!play) play = std::make_unique<EndLevelPlay>();
    return *play;
}

// The previous object is destroyed here, so a reference kept from Get must not be used after this
// call.
void EndLevelPlay::Set(std::unique_ptr<EndLevelPlay> play) {
    Current() = std::move(play);
}

}  // namespace Ostrel::Box
