/*
 * Prepares the event bus at creation and offers a delayed scene change as a coroutine.
 */
#include "framework/messages/SplashObjScript.h"

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/messages/EventManager.h"

void SplashObjScript::Awake() {
    Engine::Debug::Log("SplashObjScript Awake");
    EventManager::Initialize();
}

// Suspends at the co_await, so the log line and the load run only after the wait.
Engine::Routine SplashObjScript::NextScene() {
    co_await Engine::WaitForSeconds{2.0f};
    Engine::Debug::Log("NextScene");
    Engine::SceneManager::LoadScene("MainScene");
}
