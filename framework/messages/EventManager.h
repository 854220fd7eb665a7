#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "framework/messages/EndGameData.h"
#include "framework/messages/GeneralEventInvoker.h"
#include "framework/messages/GeneralEventListener.h"
#include "framework/messages/GeneralEventName.h"
#include "framework/messages/NormalEventInvoker.h"
#include "framework/messages/NormalEventName.h"
#include "framework/messages/OwnedList.h"
#include "framework/messages/StringEventInvoker.h"
#include "framework/messages/StringEventName.h"

// The template's static event bus: a parameterless, a text and a typed channel, each keyed by its
// name enumeration, plus the end-game list. Listeners subscribe by name and are attached to every
// invoker of that name, present and future; BroadcastEvent reaches the listeners stored under the
// name without the invokers.
//
// Listeners are named by the id AddListener returns, and RemoveListener takes that id. A listener
// added with an owner (the component that subscribes) ends when the owner is destroyed, on the bus
// and on every invoker. Broadcasts run over a snapshot, so listeners may subscribe, unsubscribe
// or destroy their owner while one runs.
//
// Every keyed call before Initialize throws std::out_of_range, except RemoveInvoker on the text
// channel, which then does nothing; the end-game list works at any time.
class EventManager {
public:
    static void Initialize();
    static bool IsInitial();

    static Vantix::ListenerId AddListener(NormalEventName name, std::function<void()> listener,
                                          const Engine::Object* owner = nullptr);
    static void RemoveListener(NormalEventName name, Vantix::ListenerId listener);
    static void AddInvoker(NormalEventName name, NormalEventInvoker* invoker);
    static void RemoveInvoker(NormalEventName name, NormalEventInvoker* invoker);
    static void BroadcastEvent(NormalEventName name);

    static Vantix::ListenerId AddListener(StringEventName name,
                                          std::function<void(const std::string&)> listener,
                                          const Engine::Object* owner = nullptr);
    static void RemoveListener(StringEventName name, Vantix::ListenerId listener);
    static void AddInvoker(StringEventName name, StringEventInvoker* invoker);
    static void RemoveInvoker(StringEventName name, StringEventInvoker* invoker);
    static void BroadcastEvent(StringEventName name, const std::string& value);

    // Any callable of one to three values: AddListener(GeneralEventName::NewHighScore, [](int s) {}).
    template <typename F>
    static Vantix::ListenerId AddListener(GeneralEventName name, F&& listener,
                                          const Engine::Object* owner = nullptr) {
        return AddGeneralListener(name, GeneralEventListener::From(std::forward<F>(listener)), owner);
    }
    static void RemoveListener(GeneralEventName name, Vantix::ListenerId listener);
    static void AddInvoker(GeneralEventName name, GeneralEventInvoker* invoker);
    static void RemoveInvoker(GeneralEventName name, GeneralEventInvoker* invoker);
    // A listener whose parameters do not match the values ends the broadcast with one log line.
    template <typename... V>
    static void BroadcastEvent(GeneralEventName name, const V&... values) {
        Vantix::Detail::InvokeGeneral(GeneralListeners(name).Snapshot(),
                                      "EventManager " + std::string(ToString(name)), values...);
    }

    static Vantix::ListenerId AddEndGameListener(std::function<void(const EndGameData&)> listener,
                                                 const Engine::Object* owner = nullptr);
    static void RemoveEndGameListener(Vantix::ListenerId listener);
    static void OnEndGame(const EndGameData& data);

private:
    static Vantix::ListenerId AddGeneralListener(GeneralEventName name, GeneralEventListener listener,
                                                 const Engine::Object* owner);
    static Vantix::OwnedList<GeneralEventListener>& GeneralListeners(GeneralEventName name);
};
