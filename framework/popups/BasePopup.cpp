#include "framework/popups/BasePopup.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/UICameraManager.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/SceneObjectExtensions.h"

namespace {

// Templates outlive World::Reset, and so does what they were registered with.
std::map<const Engine::Template*, std::type_index>& Classes() {
    static std::map<const Engine::Template*, std::type_index> classes;
    return classes;
}

Engine::Routine OneFrame() {
    co_await Engine::NextFrame{};
}

}  // namespace

void BasePopup::RememberClass(const Engine::Template* t, const std::type_info& type) {
    Classes().insert_or_assign(t, std::type_index(type));
}

std::optional<std::type_index> BasePopup::ClassOf(const Engine::Template* screen) {
    auto it = Classes().find(screen);
    if (it == Classes().end()) return std::nullopt;
    return it->second;
}

BasePopup* BasePopup::Create(const Engine::Template* screen, bool deactivate) {
    if (!screen) return nullptr;
    // The stack's routines run on a manager kept across scene loads; its popups belong to the
    // scene on screen and go with it.
    Engine::World::SceneContext inScene(Engine::SceneManager::GetActiveScene());
    Engine::GameObject* copy = Engine::Instantiate(screen);
    if (!copy) return nullptr;
    auto* popup = copy->GetComponent<BasePopup>();
    if (!popup) {
        Engine::Debug::LogError("BasePopup - Create - '" + screen->path + "' has no popup component");
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    if (auto* canvas = copy->GetComponent<Engine::Canvas>()) {
        // Without a UI camera the popup keeps the render settings of its template.
        if (Engine::Camera* camera = UICameraManager::Instance()->HomeUICamera.Get()) {
            canvas->worldCamera = camera;
            if (copy->layer != camera->gameObject()->layer)
                SceneObjectExtensions::ChangeLayer(copy, camera->gameObject()->layer);
        }
        canvas->sortingLayerName = "UI";
    }
    if (!deactivate) {
        try {
            popup->Setup();
        } catch (...) {
            // Half set up, it would stay on screen with nothing to pop it.
            Engine::Object::Destroy(copy);
            throw;
        }
        popup->hasBeenSetup = true;
    } else {
        popup->hasBeenSetup = false;
    }
    return popup;
}

Engine::Routine BasePopup::PushRoutine(std::shared_ptr<const PopupInfo>) {
    return OneFrame();
}

Engine::Routine BasePopup::PopRoutine() {
    return OneFrame();
}

void BasePopup::CloseScreen() {
    UIManager::Instance()->HidePopup(this);
}

void BasePopup::OnFocus() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void BasePopup::OnLostFocus() {
    if (!hideOnFocusLost) return;
    Engine::Debug::Log("OnLostFocus 1: " + gameObject()->name);
    gameObject()->SetActive(false);
}

void BasePopup::Close() {
    AudioManager::OnClickSound();
    UIManager::Instance()->HidePopup(this);
}
