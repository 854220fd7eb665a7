#pragma once

#include "engine/core/Behaviour.h"

// A permission-request slot the scenes may carry; the permission is asked for by
// MobileNotificationObject.
class NotificationPermissionRequest : public Engine::Behaviour {};
