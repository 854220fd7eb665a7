#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "framework/messages/GeneralEventListener.h"
#include "framework/messages/OwnedList.h"

// A component that raises an event of one, two or three values to the callables attached to it.
class GeneralEventInvoker : public Engine::Behaviour {
public:
    Vantix::OwnedList<GeneralEventListener> actions;

    // Any callable of one to three values: AddListener([](int score) { ... }).
    template <typename F>
    Vantix::ListenerId AddListener(F&& listener, const Engine::Object* owner = nullptr) {
        return actions.Add(GeneralEventListener::From(std::forward<F>(listener)), owner);
    }
    void RemoveListener(Vantix::ListenerId id) { actions.Remove(id); }

    template <typename... V>
    void CallEvent(const V&... values) {
        Vantix::Detail::InvokeGeneral(actions.Snapshot(), "GeneralEventInvoker", values...);
    }
};
