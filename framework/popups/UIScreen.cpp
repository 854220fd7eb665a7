/*
 * Creates standalone screens from templates and closes them again. Create copies a template into
 * the active scene, points its canvas at the home UI camera and runs Setup unless told to hold it
 * back. The default push and pop routines only wait a frame, so a subclass overrides them to
 * animate. CloseScreen starts CloseRoutine, which waits for PopRoutine before it destroys or hides
 * the object.
 */
#include "framework/popups/UIScreen.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/UICameraManager.h"
#include "framework/utils/SceneObjectExtensions.h"

namespace {

Engine::Routine OneFrame() {
    co_await Engine::NextFrame{};
}

}  // namespace

UIScreen* UIScreen::Create(const Engine::Template* screen, const std::string& screenName, bool deactivate) {
    if (!screen) return nullptr;
    Engine::World::SceneContext inScene(Engine::SceneManager::GetActiveScene());
    Engine::GameObject* copy = Engine::Instantiate(screen);
    if (!copy) return nullptr;
    auto* ui = copy->GetComponent<UIScreen>();
    if (!ui) {
        Engine::Debug::LogError("UIScreen - Create - '" + screen->path + "' has no screen component");
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    ui->screenName = screenName;
    if (auto* canvas = copy->GetComponent<Engine::Canvas>()) {
        // Without a home UI camera the canvas and layers stay as the template made them.
        if (Engine::Camera* camera = UICameraManager::Instance()->HomeUICamera.Get()) {
            canvas->worldCamera = camera;
            if (copy->layer != camera->gameObject()->layer)
                SceneObjectExtensions::ChangeLayer(copy, camera->gameObject()->layer);
        }
    }
    if (!deactivate) {
        ui->Setup();
        ui->hasBeenSetup = true;
    } else {
        // The flag records that Setup is still owed; the copy itself is not switched off here.
        ui->hasBeenSetup = false;
    }
    return ui;
}

Engine::Routine UIScreen::PushRoutine(std::shared_ptr<const ScreenInfo>) {
    return OneFrame();
}

Engine::Routine UIScreen::PopRoutine() {
    return OneFrame();
}

void UIScreen::CloseScreen() {
    // A screen never stands on the popup stack, so it closes itself rather than whatever popup is
    // on top there.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(CloseRoutine(this));
}

Engine::Routine UIScreen::CloseRoutine(UIScreen* self) {
    co_await self->PopRoutine();
    // Read only after PopRoutine has finished, so an override can still change destroyOnPop while
    // it runs.
    if (self->destroyOnPop)
        Engine::Object::Destroy(self->gameObject());
    else
        self->gameObject()->SetActive(false);
}

void UIScreen::OnFocus() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void UIScreen::OnLostFocus() {
    // By default a screen stays visible when it loses focus.
    if (!hideOnFocusLost) return;
    Engine::Debug::Log("OnLostFocus 1: " + gameObject()->name);
    gameObject()->SetActive(false);
}
