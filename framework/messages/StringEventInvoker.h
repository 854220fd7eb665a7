#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/messages/OwnedEvent.h"

// A component that raises an event with one text to the listeners attached to it.
class StringEventInvoker : public Engine::Behaviour {
public:
    Vantix::OwnedEvent<const std::string&>& Event() { return event_; }
    Vantix::ListenerId AddListener(std::function<void(const std::string&)> action,
                                   const Engine::Object* owner = nullptr) {
        return event_.AddListener(std::move(action), owner);
    }
    void RemoveListener(Vantix::ListenerId id) { event_.RemoveListener(id); }
    void CallEvent(const std::string& value) { event_.Invoke(value); }

private:
    Vantix::OwnedEvent<const std::string&> event_;
};
