#include "framework/data/Idle.h"

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"

void Idle::Awake() {
    Engine::Debug::SetEnabled(logEnabled);
    Engine::Application::SetSleepTimeout(Engine::Application::kNeverSleep);
    Engine::Application::SetTargetFrameRate(kFrameRate);
}

// Plain log lines carry no stack trace in this engine, so only the delayed load is left to do.
void Idle::Start() {
    Invoke("LoadNextScene", kLoadDelay, [this] { LoadNextScene(); });
}

void Idle::LoadNextScene() {
    Engine::SceneManager::LoadSceneAsync(kLoadingScene, Engine::LoadSceneMode::Additive);
}
