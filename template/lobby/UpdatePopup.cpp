/*
 * Opens the app's store page from the popup's button, which is wired in Awake.
 */
#include "template/lobby/UpdatePopup.h"

#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/popups/RateBox.h"

void UpdatePopup::Awake() {
    if (auto* button = updateButton.Get()) {
        Engine::Ref<UpdatePopup> self = this;
        button->onClick.AddPersistentListener([self] {
            if (UpdatePopup* popup = self.Get()) popup->OpenStore();
        });
    }
}

// The app's own identifier picks the page: "com.example.game" adds "?id=com.example.game". The
// base address must therefore carry no query of its own.
void UpdatePopup::OpenStore() {
    Engine::UrlOpener::Open(Ostrel::Box::RateBox::STORE_DETAILS_URL +
                            "?id=" + Engine::Application::Identifier());
}
