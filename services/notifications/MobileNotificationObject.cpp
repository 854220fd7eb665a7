/*
 * Turns a fixed list of texts into reminders dated ahead of the current clock and hands them to
 * the notification service. The engine's callbacks drive it: Init prepares the channel,
 * SetupCallback subscribes to arrivals, and losing focus runs cancel, PushListNotification,
 * PushItem and SendNotification in that order. The channel registered in Init and the one named
 * when sending are the same NOTIFICATION_ID, so the two must stay in step.
 */
#include "services/notifications/MobileNotificationObject.h"

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThread.h"
#include "sdk/Registry.h"
#include "sdk/notifications/Notifications.h"

namespace {

using Engine::DateTime;
namespace N = Sdk::Notifications;

constexpr const char* kChannelDescription = "Game notifications";

// Local wall time `days` days and `hours` hours from `from`, by the calendar, so the reminder
// keeps its hour of the day.
DateTime Ahead(DateTime from, int days, int hours) {
    // Days move first and the hours follow as seconds, so a negative count steps back from the
    // target day: 3 days and -1 hour from Monday 10:00 gives Thursday 09:00.
    return from.AddDays(days).AddSeconds(hours * 3600.0);
}

}  // namespace

MobileNotificationObject::MobileNotificationObject() {
    // The position of a text decides its day, because PushListNotification pairs entry i with
    // offset i.
    infors = {
        {"\u23F0Time to relax and play\U0001F4A5", "Take a break and recharge your mind."},
        {"\u2764\uFE0F Ostrel misses you! \u2764\uFE0F",
         "\U0001F3C6Challenge yourself in this exciting game!"},
        {"\U0001F525 Only geniuses can solve this level. \U0001F525", "Can you pass all of them? \U0001F451"},
        {"Oh, I can't find the way!\U0001F631", "\u2604\uFE0F Can you unlock all the bars?"},
        {"\U0001F4A5 Solve the puzzle right now! \U0001F4A5",
         "\U0001F3C5 Are you ready to master the puzzle?"},
    };
}

void MobileNotificationObject::Init() {
    N::INotifications& service = Sdk::Registry::Notifications();
    service.Initialize({NOTIFICATION_ID, NOTIFICATION_NAME, kChannelDescription});
    service.RegisterChannel({NOTIFICATION_ID, NOTIFICATION_NAME, kChannelDescription, N::Importance::High});
    // The null callback means the player's answer is not followed here; scheduling goes on
    // whatever it is.
    if (!service.HasUserAuthorizedPermission(kPermission))
        service.RequestUserPermission(kPermission, nullptr);
}

void MobileNotificationObject::SetupCallback() {
    Engine::Ref<MobileNotificationObject> self(this);
    subscription_ =
        Sdk::Registry::Notifications().SubscribeNotificationReceived([self](const N::Scheduled& data) {
            // The data is copied into the task, since it runs after the service's callback may
            // have returned. The component is looked up again there and may be gone by then.
            Engine::MainThread::Post([self, data] {
                if (MobileNotificationObject* live = self.Get()) live->OnReceiveNotifcation(data);
            });
        });
}

void MobileNotificationObject::OnDestroy() {
    // Zero stands for no subscription, so a component destroyed before Start has nothing to
    // remove.
    if (subscription_ != 0) Sdk::Registry::Notifications().UnsubscribeNotificationReceived(subscription_);
    subscription_ = 0;
}

void MobileNotificationObject::OnApplicationFocus(bool focused) {
    Engine::Debug::Log(
        Engine::Format("MobileNotificationObject OnApplicationFocus {0}", focused ? "True" : "False"));
    if (focused) return;
    // Cancelling comes first; otherwise each loss of focus would add five more reminders to those
    // still pending.
    Sdk::Registry::Notifications().CancelAllScheduledNotifications();
    PushListNotification();
}

void MobileNotificationObject::PushListNotification() {
    // Pairs of days and hours. Leaving at 20:00 gives 20:00 tomorrow, then 21:00, 19:00, 22:00 and
    // 18:00 on the four days after.
    static constexpr int kOffsets[5][2] = {{1, 0}, {2, 1}, {3, -1}, {4, 2}, {5, -2}};
    // Bounded by both lists, so a shorter infors sends fewer and entries past the fifth are
    // ignored.
    for (size_t i = 0; i < infors.size() && i < 5; ++i) PushItem(infors[i], kOffsets[i][0], kOffsets[i][1]);
}

void MobileNotificationObject::PushItem(const NotificationInfor& infor, int day, int hour) {
    SendNotification(infor, Ahead(Engine::Clock::Now(), day, hour));
}

void MobileNotificationObject::SendNotification(const NotificationInfor& infor, DateTime time) {
    Engine::Debug::Log(Engine::Format("SendNotification {0} {1}", infor.Title, time.ToString()));
    Sdk::Registry::Notifications().SendNotification({infor.Title, infor.Description, time}, NOTIFICATION_ID);
}

void MobileNotificationObject::SendNotification(const std::string& message, DateTime time) {
    SendNotification(NotificationInfor(NOTIFICATION_NAME, message), time);
}

void MobileNotificationObject::OnReceiveNotifcation(const N::Scheduled& data) {
    Engine::Debug::Log("Notification received : " + std::to_string(data.id) + "\n" +
                       "\n Notification received: " + "\n .Title: " + data.notification.title +
                       "\n .Body: " + data.notification.text + "\n .Channel: " + data.channel);
}

void MobileNotificationObject::TestNotification() {
    // Both are added to the pending set, and losing focus before they come due cancels them with
    // the rest.
    SendNotification("Test 1", Engine::Clock::Now().AddSeconds(60));
    SendNotification("Test 2", Engine::Clock::Now().AddSeconds(120));
}

void MobileNotificationObject::GenNotification() {
    Sdk::Registry::Notifications().CancelAllScheduledNotifications();
    PushListNotification();
}

DateTime MobileNotificationObject::GetNotificationTime() const {
    DateTime now = Engine::Clock::Now();
    // Picks the next noon by the hour alone and keeps the current seconds: 11:59:20 gives today
    // 12:00:20, while 12:00:05 gives tomorrow 12:00:05.
    DateTime day = now.Hour() < 12 ? now.Date() : now.Date().AddDays(1);
    return DateTime::FromParts(day.Year(), day.Month(), day.Day(), 12, 0, now.Second(), 0,
                               DateTime::Kind::Local);
}

DateTime MobileNotificationObject::GetTestNotificationTime() const {
    return Engine::Clock::Now().AddSeconds(60);
}
