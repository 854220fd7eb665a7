#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"
#include "engine/time/Routine.h"
#include "framework/popups/PopupInfo.h"

// Base of everything shown through the popup stack (UIManager). A popup template is registered
// with its popup class, so the stack knows the class of a request before it builds anything.
class BasePopup : public Engine::Behaviour {
public:
    std::string popupName;
    bool isDestroyWhenPop = false;
    bool hideOnFocusLost = false;
    bool hasBeenSetup = false;

    // Registers `builder` as the popup template at `path`; the object it builds carries a T.
    template <typename T>
    static const Engine::Template* RegisterTemplate(std::string path, Engine::Template::Builder builder) {
        static_assert(std::is_base_of_v<BasePopup, T>);
        const Engine::Template* t = Engine::Resources::RegisterTemplate(std::move(path), std::move(builder));
        RememberClass(t, typeid(T));
        return t;
    }
    // The popup class a template was registered with; none for any other template.
    static std::optional<std::type_index> ClassOf(const Engine::Template* screen);

    // A copy of the template at the active scene's root (or null when it carries no popup), its
    // canvas set up for the UI camera, and Setup run unless `deactivate`.
    static BasePopup* Create(const Engine::Template* screen, bool deactivate);

    void Start() override {}
    virtual void Setup() {}
    // Frame-stepped: the stack waits for them. `info` may be null.
    virtual Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info);
    virtual Engine::Routine PopRoutine();
    virtual void CloseScreen();
    virtual void OnFocus();
    virtual void OnLostFocus();
    // The click sound, then a pop of this popup.
    void Close();

private:
    static void RememberClass(const Engine::Template* t, const std::type_info& type);
};
