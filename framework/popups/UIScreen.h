#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "framework/popups/ScreenInfo.h"

namespace Engine {
class Template;
}

// The template's older screen base, of the popup's shape but outside the popup stack: it is
// created, shown and closed on its own.
class UIScreen : public Engine::Behaviour {
public:
    bool destroyOnPop = true;
    bool hideOnFocusLost = false;
    std::string screenName;
    bool hasBeenSetup = false;

    // A copy of the template at the active scene's root (null when it carries no screen), its
    // canvas set up for the UI camera, and Setup run unless `deactivate`.
    static UIScreen* Create(const Engine::Template* screen, const std::string& screenName, bool deactivate);

    virtual void Setup() {}
    virtual Engine::Routine PushRoutine(std::shared_ptr<const ScreenInfo> info);
    virtual Engine::Routine PopRoutine();
    // Runs PopRoutine, then destroys the screen (destroyOnPop) or deactivates it.
    virtual void CloseScreen();
    virtual void OnFocus();
    virtual void OnLostFocus();

private:
    static Engine::Routine CloseRoutine(UIScreen* self);
};
