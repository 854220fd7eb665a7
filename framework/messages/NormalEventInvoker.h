#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "framework/messages/OwnedEvent.h"

// A component that raises a parameterless event to the listeners attached to it.
class NormalEventInvoker : public Engine::Behaviour {
public:
    Vantix::OwnedEvent<>& Event() { return event_; }
    Vantix::ListenerId AddListener(std::function<void()> action, const Engine::Object* owner = nullptr) {
        return event_.AddListener(std::move(action), owner);
    }
    void RemoveListener(Vantix::ListenerId id) { event_.RemoveListener(id); }
    void CallEvent() { event_.Invoke(); }

private:
    Vantix::OwnedEvent<> event_;
};
