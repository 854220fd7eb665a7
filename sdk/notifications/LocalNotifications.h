#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "sdk/core/Dispatcher.h"
#include "sdk/core/Event.h"
#include "sdk/notifications/Notifications.h"

namespace Sdk::Notifications {

// The local notification service. The pending list and the granted permissions live in
// notifications.json in the data folder, so what was scheduled before a quit is still pending at
// the next start (a notification that came due while the game was closed is dropped, as the
// device would have shown it then). A permission request takes the app's focus for its dialog and
// gives it back with the scripted answer. While anything is pending the service looks at the
// clock once a second and raises NotificationReceived for each one due.
class LocalNotifications final : public INotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    LocalNotifications() : dispatcher_("notifications", Delivery::Worker) {}
    ~LocalNotifications() override { dispatcher_.Shutdown(); }

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetDataFolder(const std::filesystem::path& folder);
    // How the next permission dialogs are answered (granted unless told otherwise).
    void ScriptPermissionAnswer(bool grant) { grant_ = grant; }
    void SetDialogMs(int ms) { dialogMs_ = ms; }
    void SetPollMs(int ms) { pollMs_ = ms; }
    // Raises NotificationReceived for every pending notification due by the clock now.
    void DeliverDue();
    std::optional<Channel> FindChannel(const std::string& id) const;
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    void Initialize(const InitializationArgs& args) override;
    void RegisterChannel(const Channel& channel) override;
    bool HasUserAuthorizedPermission(const std::string& permission) const override;
    void RequestUserPermission(const std::string& permission, std::function<void(bool)> answered) override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    void CancelAllScheduledNotifications() override;
    std::vector<Scheduled> ScheduledNotifications() const override;
    int SubscribeNotificationReceived(std::function<void(const Scheduled&)> handler) override;
    void UnsubscribeNotificationReceived(int subscription) override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    void Load();
    // Caller holds mutex_.
    void SaveLocked() const;
    void StartPolling();
    void Poll();

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::string defaultChannel_;
    std::map<std::string, Channel> channels_;
    std::set<std::string> granted_;
    std::vector<Scheduled> pending_;
    int nextId_ = 0;
    bool polling_ = false;
    std::atomic<bool> grant_{true};
    std::atomic<int> dialogMs_{800};
    std::atomic<int> pollMs_{1000};
    Event<Scheduled> received_{"NotificationReceived"};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Notifications
