/*
 * Fills in the version label and sets the consent button's visibility on awake, and links the
 * other buttons to the legal pages and the mediation SDK's privacy form.
 */
#include "screens/popups/SettingBox.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/time/MainThread.h"
#include "engine/ui/Label.h"
#include "sdk/Registry.h"
#include "sdk/mediation/MediationSdk.h"

namespace Ostrel::Box {

void SettingBox::OnAwake() {
    FeatureBox::OnAwake();
    if (Engine::Label* label = version.Get()) label->SetText("v" + Engine::Application::Version());
    // Read once, on awake; a region other than Gdpr turns the button off even if the layout left
    // it on.
    if (Engine::GameObject* consent = modifyMyConsentBtn.Get())
        consent->SetActive(Sdk::Registry::MediationSdk().Geography() ==
                           Sdk::Mediation::ConsentGeography::Gdpr);
}

void SettingBox::OpenTermsOfService() {
    Engine::UrlOpener::Open(TERMS_URL);
}

void SettingBox::OpenPolicy() {
    Engine::UrlOpener::Open(POLICY_URL);
}

void SettingBox::ShowPrivacyOptionsForm() {
    Sdk::Registry::MediationSdk().ShowPrivacyOptionsForm([](std::optional<Sdk::Mediation::ErrorInfo> error) {
        if (error) return;
        // Posted so that the log is written on the main thread, whichever thread the answer comes
        // on.
        Engine::MainThread::Post([] { Engine::Debug::Log("Successfully show Modify consent!"); });
    });
}

}  // namespace Ostrel::Box
