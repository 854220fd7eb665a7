#pragma once

#include <vector>

#include "services/notifications/PushInfor.h"

// A data asset of configurable reminders. Nothing loads it: the five reminders are
// MobileNotificationObject's own.
class NotificationConfigSO {
public:
    std::vector<PushInfor> pushInfors;
};
