#pragma once

#include <string>

#include "framework/messages/OwnedEvent.h"

// Event records of the template that nothing raises or listens to.
class ChangePlayerNameEvent : public Vantix::OwnedEvent<std::string> {};
class GetPlayerNameEvent : public Vantix::OwnedEvent<std::string> {};
class PauseGameEvent : public Vantix::OwnedEvent<> {};
