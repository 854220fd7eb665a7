/*
 * Owns the one set of local service implementations and hands out references to them, either as
 * interfaces or as the concrete types. The set is built lazily from the stored settings on first
 * access, or at once by Configure. One mutex guards the set and its settings, but teardown runs
 * outside it: the set is moved out under the lock, destroyed after it, and then the shared ad
 * overlay is reset. A world reset goes through the same steps and also restores the default
 * settings, while Shutdown keeps the settings for the next access.
 */
#include "sdk/Registry.h"

#include <memory>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "sdk/adkit/LocalAdKit.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/analytics/LocalApp.h"
#include "sdk/analytics/LocalCrashReporting.h"
#include "sdk/analytics/LocalMessaging.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/Timing.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/online/LocalOnlineServices.h"
#include "sdk/review/LocalReviewManager.h"
#include "sdk/signin/LocalGameServicesSignIn.h"
#include "sdk/update/LocalAppUpdateManager.h"
#include "sdk/web/LocalWebClient.h"

namespace Sdk {
namespace {

// Members are destroyed in reverse order of declaration, so mediation goes first and the ad kit
// second. A new service has to be placed with that in mind.
struct StandIns {
    // Declared so that the ad SDKs go first: their shows reach the shared overlay.
    Analytics::LocalApp app;
    Analytics::LocalAnalyticsClient analytics;
    Analytics::LocalCrashReporting crash;
    Analytics::LocalRemoteConfig remoteConfig;
    Analytics::LocalMessaging messaging;
    Attribution::LocalAttribution attribution;
    Notifications::LocalNotifications notifications;
    Review::LocalReviewManager review;
    Update::LocalAppUpdateManager update;
    Online::LocalOnlineServices online;
    SignIn::LocalGameServicesSignIn gameServices;
    Web::LocalWebClient web;
    AdKit::LocalAdKit adKit;
    Mediation::LocalMediationSdk mediation;

    explicit StandIns(const Settings& s) {
        analytics.SetDataFolder(s.dataDir);
        attribution.SetDataFolder(s.dataDir);
        crash.SetDataFolder(s.dataDir);
        notifications.SetDataFolder(s.dataDir);
        online.SetDataFolder(s.dataDir);
        // An explicitly given file wins over the one in the data folder. With neither set, no
        // server file is configured at all.
        if (!s.remoteConfigFile.empty())
            remoteConfig.SetServerFile(s.remoteConfigFile, true);
        else if (!s.dataDir.empty())
            remoteConfig.SetServerFile(s.dataDir / "remote_config.json");
        mediation.Scripts().SetMode(s.ads);
        adKit.Scripts().SetMode(s.ads);
        // The country lookup gets a scripted answer only when an address is configured; the route
        // is keyed by that address.
        if (!s.countryLookupAddress.empty())
            web.SetRoute(
                s.countryLookupAddress,
                {400, Web::Result::Success, Web::LocalWebClient::ClientConfigDocument(s.lookupCountry), ""});
    }
};

// The mutex covers all the other fields. `hookAdded` outlives each set of services, so rebuilding
// them does not register the reset hook again.
struct RegistryState {
    std::mutex mutex;
    Settings settings;
    std::unique_ptr<StandIns> standIns;
    bool hookAdded = false;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe, so
// access does not depend on the start-up order of other globals.
RegistryState& State() {
    static RegistryState state;
    return state;
}

// Pushes the settings that live in process-wide state rather than in a service. They survive the
// destruction of a set, so a change of settings has to apply them again.
void Apply(const Settings& s) {
    Timing::SetScale(s.delayScale);
    AdOverlay::SetAutoClose(s.autoCloseAds);
}

// Returns the current services, creating them if there are none. The whole check and creation
// happen under the mutex, so two threads arriving together get the same set.
StandIns& Get() {
    RegistryState& st = State();
    bool addHook = false;
    StandIns* result;
    {
        std::lock_guard lock(st.mutex);
        if (!st.standIns) st.standIns = std::make_unique<StandIns>(st.settings);
        addHook = !st.hookAdded;
        // Claimed under the lock, so only one caller registers the hook; the registration itself
        // waits until the lock is released.
        st.hookAdded = true;
        result = st.standIns.get();
    }
    if (addHook) {
        Engine::World::AddResetHook([] {
            std::unique_ptr<StandIns> old;
            {
                // The set is only detached here. Destroying it while holding this non-recursive
                // mutex would deadlock if a service reached back into the registry as it stopped.
                std::lock_guard lock(State().mutex);
                old = std::move(State().standIns);
                State().settings = Settings{};
            }
            old.reset();
            // The overlay is cleared after the services are gone, so that nothing they put there
            // while stopping is left behind.
            AdOverlay::Reset();
            Apply(Settings{});
        });
    }
    return *result;
}

}  // namespace

// Replaces the running services. References handed out earlier die with the old set, so callers
// must fetch them again afterwards.
void Registry::Configure(const Settings& settings) {
    RegistryState& st = State();
    std::unique_ptr<StandIns> old;
    {
        std::lock_guard lock(st.mutex);
        old = std::move(st.standIns);
        st.settings = settings;
    }
    old.reset();
    AdOverlay::Reset();
    // The timing scale and the overlay's auto-close are in place before the new services start,
    // and the new settings were stored above because Get builds from them.
    Apply(settings);
    Get();
    Engine::Debug::Log(Engine::Format("Service stand-ins: ads {0}, data folder '{1}'",
                                      AdsModeName(settings.ads), settings.dataDir.string()));
}

// Returns a copy taken under the lock, so the caller can read it while another thread
// reconfigures.
Settings Registry::Current() {
    std::lock_guard lock(State().mutex);
    return State().settings;
}

// Like the accessors below, this starts the services when there are none. The reference stays
// valid only until the next Configure, Shutdown or world reset.
Analytics::IApp& Registry::AnalyticsApp() {
    return Get().app;
}
Analytics::IAnalyticsClient& Registry::AnalyticsClient() {
    return Get().analytics;
}
Analytics::ICrashReporting& Registry::CrashReporting() {
    return Get().crash;
}
Analytics::IRemoteConfig& Registry::RemoteConfig() {
    return Get().remoteConfig;
}
Analytics::IMessaging& Registry::Messaging() {
    return Get().messaging;
}
Attribution::IAttribution& Registry::AttributionClient() {
    return Get().attribution;
}
Mediation::IMediationSdk& Registry::MediationSdk() {
    return Get().mediation;
}
AdKit::IAdKit& Registry::AdKitSdk() {
    return Get().adKit;
}
Notifications::INotifications& Registry::Notifications() {
    return Get().notifications;
}
Review::IReviewManager& Registry::ReviewManager() {
    return Get().review;
}
Update::IAppUpdateManager& Registry::AppUpdateManager() {
    return Get().update;
}
Online::IOnlineServices& Registry::OnlineServices() {
    return Get().online;
}
SignIn::IGameServicesSignIn& Registry::GameServicesSignIn() {
    return Get().gameServices;
}
Web::IWebClient& Registry::WebClient() {
    return Get().web;
}

// From here on the accessors return the same objects as the interface versions above, typed as
// their local classes so that their scripting calls are reachable.
Analytics::LocalApp& Registry::LocalAnalyticsApp() {
    return Get().app;
}
Analytics::LocalAnalyticsClient& Registry::LocalAnalyticsClient() {
    return Get().analytics;
}
Analytics::LocalCrashReporting& Registry::LocalCrashReporting() {
    return Get().crash;
}
Analytics::LocalRemoteConfig& Registry::LocalRemoteConfig() {
    return Get().remoteConfig;
}
Analytics::LocalMessaging& Registry::LocalMessaging() {
    return Get().messaging;
}
Attribution::LocalAttribution& Registry::LocalAttribution() {
    return Get().attribution;
}
Mediation::LocalMediationSdk& Registry::LocalMediationSdk() {
    return Get().mediation;
}
AdKit::LocalAdKit& Registry::LocalAdKit() {
    return Get().adKit;
}
Notifications::LocalNotifications& Registry::LocalNotifications() {
    return Get().notifications;
}
Review::LocalReviewManager& Registry::LocalReviewManager() {
    return Get().review;
}
Update::LocalAppUpdateManager& Registry::LocalAppUpdateManager() {
    return Get().update;
}
Online::LocalOnlineServices& Registry::LocalOnlineServices() {
    return Get().online;
}
SignIn::LocalGameServicesSignIn& Registry::LocalGameServicesSignIn() {
    return Get().gameServices;
}
Web::LocalWebClient& Registry::LocalWebClient() {
    return Get().web;
}

// Does nothing to the services if none exist, but still clears the overlay.
void Registry::Shutdown() {
    std::unique_ptr<StandIns> old;
    {
        std::lock_guard lock(State().mutex);
        old = std::move(State().standIns);
    }
    old.reset();
    AdOverlay::Reset();
}

// The timeout is one budget for the whole call, not per service: of 1000 ms, if the first waits
// use 300, the next service may wait up to 700. Once the budget is spent, `left` gives 0 and the
// remaining services are only polled.
bool Registry::WaitIdle(std::chrono::milliseconds timeout) {
    StandIns& s = Get();
    auto deadline = std::chrono::steady_clock::now() + timeout;
    auto left = [&] {
        auto d = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                       std::chrono::steady_clock::now());
        return d.count() > 0 ? d : std::chrono::milliseconds(0);
    };
    // A service may hand work to another (a show's close schedules its hidden event), so go round
    // until a full pass finds every thread idle.
    for (int pass = 0; pass < 8; ++pass) {
        // Waits for the services one after another, and the first that runs out of time ends the
        // call with false.
        bool idle = s.app.WaitIdle(left()) && s.remoteConfig.WaitIdle(left()) &&
                    s.messaging.WaitIdle(left()) && s.attribution.WaitIdle(left()) &&
                    s.review.WaitIdle(left()) && s.update.WaitIdle(left()) && s.online.WaitIdle(left()) &&
                    s.gameServices.WaitIdle(left()) && s.adKit.WaitIdle(left()) &&
                    s.mediation.WaitIdle(left()) && s.web.WaitIdle(left());
        if (!idle) return false;
        // A service found idle early in the chain may have received work from a later one, so all
        // are polled again without waiting. A busy one starts another pass.
        if (s.app.WaitIdle(std::chrono::milliseconds(0)) &&
            s.remoteConfig.WaitIdle(std::chrono::milliseconds(0)) &&
            s.messaging.WaitIdle(std::chrono::milliseconds(0)) &&
            s.attribution.WaitIdle(std::chrono::milliseconds(0)) &&
            s.review.WaitIdle(std::chrono::milliseconds(0)) &&
            s.update.WaitIdle(std::chrono::milliseconds(0)) &&
            s.online.WaitIdle(std::chrono::milliseconds(0)) &&
            s.gameServices.WaitIdle(std::chrono::milliseconds(0)) &&
            s.adKit.WaitIdle(std::chrono::milliseconds(0)) &&
            s.mediation.WaitIdle(std::chrono::milliseconds(0)) &&
            s.web.WaitIdle(std::chrono::milliseconds(0)))
            return true;
    }
    // Eight passes in a row found new work after the wait, so the services are reported as still
    // busy.
    return false;
}

}  // namespace Sdk
