/*
 * Runs the consent step and then starts the mediation SDK. CallGDPR requests a consent update; its
 * answer leads to the form or, on an error, past it, and both ways meet in ScheduleInitADS, which
 * delays InitADS by the length of the last frame.
 */
#include "services/ads/GDPRScript.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "sdk/Registry.h"
#include "services/ads/MaxManager.h"
#include "services/ads/OnMainThread.h"

namespace Game {
namespace {

Sdk::AdKit::IAdKit& Kit() {
    return Sdk::Registry::AdKitSdk();
}

}  // namespace

void GDPRScript::CallGDPR() {
    Kit().SetRaiseAdEventsOnMainThread(true);
    Kit().SetIosAppPauseOnBackground(true);
    Sdk::AdKit::ConsentDebugSettings debug;
    debug.geography = Sdk::AdKit::DebugGeography::Eea;
    debug.testDeviceHashedIds = {TestDeviceHashedId};
    Sdk::AdKit::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // Without the test switch the debug geography and device id built above stay out of the
    // request.
    if (test_) request.debugSettings = debug;
    Kit().RequestConsentInfoUpdate(
        request,
        Tavoro::Ads::OnMainThread(this, [](GDPRScript& g, const std::optional<Sdk::AdKit::FormError>& e) {
            g.OnConsentInfoUpdated(e);
        }));
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<Sdk::AdKit::FormError>& error) {
    if (error) {
        Engine::Debug::LogError("PINDLE_CallGDPR 1 " + error->message);
        ScheduleInitADS();
        return;
    }
    Kit().LoadAndShowConsentFormIfRequired(Tavoro::Ads::OnMainThread(
        this, [](GDPRScript& g, const std::optional<Sdk::AdKit::FormError>& formError) {
            // A form error is logged and goes no further; the ad start follows as it does without
            // one.
            if (formError) Engine::Debug::LogError(formError->message);
            g.ScheduleInitADS();
        }));
}

void GDPRScript::ScheduleInitADS() {
    Invoke("InitADS", Engine::Time::DeltaTime(), [this] { InitADS(); });
}

void GDPRScript::InitADS() {
    ShowGDPRPopupDone = true;
    MaxManager::Instance()->AsyncInit();
}

}  // namespace Game
