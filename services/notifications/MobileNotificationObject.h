#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "services/notifications/NotificationInfor.h"

namespace Sdk::Notifications {
struct Scheduled;
}

// Keeps the five re-engagement notifications scheduled: every loss of focus replaces the pending
// set with the five, one to five days ahead. On creation it sets up the channel and asks for the
// permission to post when it is missing; notifications that come due while the game runs are
// logged.
class MobileNotificationObject : public Engine::Behaviour {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    std::string NOTIFICATION_ID;
    std::string NOTIFICATION_NAME;
    std::string NOTIFICATION_CATEGORY;
    std::string THREAD_IDENTIFIER;
    std::vector<NotificationInfor> infors;
    std::string GIFT_READY =
        "Your gift is ready for collection in-game!  Don't miss out on this special reward!";
    std::string NEW_OFFER = "New offer for you!";

    MobileNotificationObject();

    void Awake() override { Init(); }
    void Start() override { SetupCallback(); }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void Init();
    void SetupCallback();
    void PushListNotification();
    void PushItem(const NotificationInfor& infor, int day, int hour);
    void SendNotification(const NotificationInfor& infor, Engine::DateTime time);
    void SendNotification(const std::string& message, Engine::DateTime time);
    void OnReceiveNotifcation(const Sdk::Notifications::Scheduled& data);

    // For buttons bound in a scene.
    void TestNotification();
    void GenNotification();
    Engine::DateTime GetNotificationTime() const;
    Engine::DateTime GetTestNotificationTime() const;

private:
    int subscription_ = 0;
};
