#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "sdk/core/Journal.h"

namespace Sdk::Notifications {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

// What the game hands over when it starts the service: the default channel for notifications
// sent without one.
struct InitializationArgs {
    std::string defaultChannelId;
    std::string defaultChannelName;
    std::string defaultChannelDescription;
};

// A one-time notification at a local wall time.
struct Notification {
    std::string title;
    std::string text;
    Engine::DateTime fireTime;
};

struct Scheduled {
    int id = 0;
    std::string channel;
    Notification notification;
};

// The device's local notifications: channels, the permission to post, one-time notifications
// at a local time, and the event for a notification that comes due while the app runs, raised on
// the service's thread.
class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Initialize(const InitializationArgs& args) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    // Shows the system's permission dialog, which takes the app's focus until it is answered;
    // `answered` gets the player's choice, on the service's thread.
    virtual void RequestUserPermission(const std::string& permission, std::function<void(bool)> answered) = 0;
    // The notification's id; an empty channel is the default one.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual std::vector<Scheduled> ScheduledNotifications() const = 0;
    virtual int SubscribeNotificationReceived(std::function<void(const Scheduled&)> handler) = 0;
    virtual void UnsubscribeNotificationReceived(int subscription) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Notifications
