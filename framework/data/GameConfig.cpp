/*
 * Applies the application-wide frame rate, vertical sync and sleep settings once, when the
 * component wakes.
 */
#include "framework/data/GameConfig.h"

#include "engine/device/Application.h"

namespace Vantix::Systems {

void GameConfig::Awake() {
    Engine::Application::SetTargetFrameRate(kFrameRate);
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetSleepTimeout(Engine::Application::kNeverSleep);
}

}  // namespace Vantix::Systems
