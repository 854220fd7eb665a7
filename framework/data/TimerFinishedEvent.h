#pragma once

#include "framework/messages/OwnedEvent.h"

// Raised each time a Timer's countdown reaches its end.
class TimerFinishedEvent : public Vantix::OwnedEvent<> {};
