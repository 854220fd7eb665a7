#pragma once

#include <chrono>

#include "sdk/core/Settings.h"

namespace Sdk {
namespace Analytics {
class IApp;
class IAnalyticsClient;
class ICrashReporting;
class IRemoteConfig;
class IMessaging;
class LocalApp;
class LocalAnalyticsClient;
class LocalCrashReporting;
class LocalRemoteConfig;
class LocalMessaging;
}  // namespace Analytics
namespace Attribution {
class IAttribution;
class LocalAttribution;
}  // namespace Attribution
namespace Mediation {
class IMediationSdk;
class LocalMediationSdk;
}  // namespace Mediation
namespace AdKit {
class IAdKit;
class LocalAdKit;
}  // namespace AdKit
namespace Notifications {
class INotifications;
class LocalNotifications;
}  // namespace Notifications
namespace Review {
class IReviewManager;
class LocalReviewManager;
}  // namespace Review
namespace Update {
class IAppUpdateManager;
class LocalAppUpdateManager;
}  // namespace Update
namespace Online {
class IOnlineServices;
class LocalOnlineServices;
}  // namespace Online
namespace SignIn {
class IGameServicesSignIn;
class LocalGameServicesSignIn;
}  // namespace SignIn
namespace Web {
class IWebClient;
class LocalWebClient;
}  // namespace Web

// Picks the outside services for the run. The start-up configures it once from the command line;
// the first access before that gives stand-ins with the default settings. The managers code
// against the interfaces; tests and developer tools script the local implementations.
// World::Reset shuts every stand-in down and the next access starts fresh ones with the defaults.
class Registry {
public:
    // Shuts down the stand-ins there are and starts fresh ones for these settings.
    static void Configure(const Settings& settings);
    static Settings Current();

    static ::Sdk::Analytics::IApp& AnalyticsApp();
    static ::Sdk::Analytics::IAnalyticsClient& AnalyticsClient();
    static ::Sdk::Analytics::ICrashReporting& CrashReporting();
    static ::Sdk::Analytics::IRemoteConfig& RemoteConfig();
    static ::Sdk::Analytics::IMessaging& Messaging();
    static ::Sdk::Attribution::IAttribution& AttributionClient();
    static ::Sdk::Mediation::IMediationSdk& MediationSdk();
    static ::Sdk::AdKit::IAdKit& AdKitSdk();
    static ::Sdk::Notifications::INotifications& Notifications();
    static ::Sdk::Review::IReviewManager& ReviewManager();
    static ::Sdk::Update::IAppUpdateManager& AppUpdateManager();
    static ::Sdk::Online::IOnlineServices& OnlineServices();
    static ::Sdk::SignIn::IGameServicesSignIn& GameServicesSignIn();
    static ::Sdk::Web::IWebClient& WebClient();

    static ::Sdk::Analytics::LocalApp& LocalAnalyticsApp();
    static ::Sdk::Analytics::LocalAnalyticsClient& LocalAnalyticsClient();
    static ::Sdk::Analytics::LocalCrashReporting& LocalCrashReporting();
    static ::Sdk::Analytics::LocalRemoteConfig& LocalRemoteConfig();
    static ::Sdk::Analytics::LocalMessaging& LocalMessaging();
    static ::Sdk::Attribution::LocalAttribution& LocalAttribution();
    static ::Sdk::Mediation::LocalMediationSdk& LocalMediationSdk();
    static ::Sdk::AdKit::LocalAdKit& LocalAdKit();
    static ::Sdk::Notifications::LocalNotifications& LocalNotifications();
    static ::Sdk::Review::LocalReviewManager& LocalReviewManager();
    static ::Sdk::Update::LocalAppUpdateManager& LocalAppUpdateManager();
    static ::Sdk::Online::LocalOnlineServices& LocalOnlineServices();
    static ::Sdk::SignIn::LocalGameServicesSignIn& LocalGameServicesSignIn();
    static ::Sdk::Web::LocalWebClient& LocalWebClient();

    // Joins every service thread and drops what they had not delivered; the end of the run calls
    // it. The next access starts fresh stand-ins with the same settings.
    static void Shutdown();
    // True once no service thread has anything pending (tests). The notification service's
    // once-a-second look at the clock does not count.
    static bool WaitIdle(std::chrono::milliseconds timeout);
};

}  // namespace Sdk
