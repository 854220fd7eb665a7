#pragma once

#include "engine/core/Behaviour.h"

// A notification handler slot the scenes may carry; it does nothing.
class HandleNotification : public Engine::Behaviour {};
