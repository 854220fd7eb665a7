/*
 * Routes named events between listeners and invokers over one process-wide bus. Each of the three
 * event kinds has a channel that maps a name to its invokers and its stored listeners. Subscribing
 * puts the same entry on every registered invoker and in the stored list, and registering an
 * invoker later copies the stored entries to it, so either side may come first. The broadcasts
 * here call the stored listeners directly and do not pass through the invokers. Initialize must
 * run before a channel is used, while the end-game list works without it.
 */
#include "framework/messages/EventManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/messages/OwnedEvent.h"

namespace {

// One event kind's two tables. A name that has no entry means the channel has not been opened, and
// both lookups then throw instead of creating one.
template <typename Name, typename Invoker, typename Fn>
struct Channel {
    std::map<Name, std::vector<Engine::Ref<Invoker>>> invokers;
    std::map<Name, Vantix::OwnedList<Fn>> listeners;

    // Casts 0 to count - 1 to names, so the enum's values must run from 0 without gaps. Indexing
    // the map is what creates the empty lists.
    void Open(int count) {
        for (int i = 0; i < count; ++i) {
            invokers[static_cast<Name>(i)];
            listeners[static_cast<Name>(i)];
        }
    }
    void Clear() {
        invokers.clear();
        listeners.clear();
    }
    // Also drops references whose invoker is gone, so callers can dereference each remaining one.
    // The returned reference stays valid until Clear, as map entries do not move.
    std::vector<Engine::Ref<Invoker>>& InvokersOf(Name name) {
        auto it = invokers.find(name);
        if (it == invokers.end()) throw NotInitialised(name);
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
        return list;
    }
    Vantix::OwnedList<Fn>& ListenersOf(Name name) {
        auto it = listeners.find(name);
        if (it == listeners.end()) throw NotInitialised(name);
        return it->second;
    }
    static std::out_of_range NotInitialised(Name name) {
        return std::out_of_range("EventManager: '" + std::string(ToString(name)) +
                                 "' used before Initialize");
    }
};

struct Bus {
    bool isInitial = false;
    Channel<NormalEventName, NormalEventInvoker, std::function<void()>> normal;
    Channel<StringEventName, StringEventInvoker, std::function<void(const std::string&)>> text;
    Channel<GeneralEventName, GeneralEventInvoker, GeneralEventListener> general;
    Vantix::OwnedEvent<const EndGameData&> endGameListeners;
};

// The bus is created on first use and never deleted. The reset hook is added in the same
// initialiser, so it is registered just once; after it runs, Initialize is needed again.
Bus& B() {
    static Bus* bus = [] {
        auto* b = new Bus();
        Engine::World::AddResetHook([b] {
            b->isInitial = false;
            b->normal.Clear();
            b->text.Clear();
            b->general.Clear();
            b->endGameListeners.RemoveAllListeners();
        });
        return b;
    }();
    return *bus;
}

// The function is held by shared pointer, so copies of the entry in several lists share one
// function object and one id.
template <typename Fn>
typename Vantix::OwnedList<Fn>::Entry MakeEntry(Fn fn, const Engine::Object* owner) {
    return {Vantix::NextListenerId(), std::make_shared<const Fn>(std::move(fn)),
            Vantix::OwnedList<Fn>::TokenOf(owner)};
}

// Attaches to every invoker of the name, then stores under the name.
template <typename ChannelT, typename Name, typename Fn, typename ListOf>
Vantix::ListenerId Subscribe(ChannelT& channel, Name name, Fn fn, const Engine::Object* owner,
                             ListOf listOf) {
    // Both lookups come before any change, so a throw for an unopened name leaves no list half
    // updated.
    auto& invokers = channel.InvokersOf(name);
    auto& stored = channel.ListenersOf(name);
    auto entry = MakeEntry(std::move(fn), owner);
    for (auto& invoker : invokers) listOf(*invoker).Attach(entry);
    stored.Attach(entry);
    return entry.id;
}

// The single id works for every list because Subscribe attached the same entry to all of them.
template <typename ChannelT, typename Name, typename ListOf>
void Unsubscribe(ChannelT& channel, Name name, Vantix::ListenerId id, ListOf listOf) {
    auto& invokers = channel.InvokersOf(name);
    auto& stored = channel.ListenersOf(name);
    for (auto& invoker : invokers) listOf(*invoker).Remove(id);
    stored.Remove(id);
}

// An unopened name throws even for a null invoker, because the lookups come first; otherwise null
// is ignored.
template <typename ChannelT, typename Name, typename Invoker, typename ListOf>
void Register(ChannelT& channel, Name name, Invoker* invoker, ListOf listOf) {
    auto& invokers = channel.InvokersOf(name);
    auto& stored = channel.ListenersOf(name);
    if (!invoker) return;
    for (const auto& entry : stored.Snapshot()) listOf(*invoker).Attach(entry);
    invokers.emplace_back(invoker);
}

// Removes the first matching reference only, and an unknown invoker is ignored. Entries already
// attached to the invoker stay on it.
template <typename Invoker>
void Unregister(std::vector<Engine::Ref<Invoker>>& invokers, Invoker* invoker) {
    auto it =
        std::find_if(invokers.begin(), invokers.end(), [&](const auto& r) { return r.Get() == invoker; });
    if (it != invokers.end()) invokers.erase(it);
}

// These three accessors hide where each invoker keeps its list, in its event or directly in
// actions, so the templates above can serve every kind.
auto& NormalList(NormalEventInvoker& i) {
    return i.Event().Listeners();
}
auto& TextList(StringEventInvoker& i) {
    return i.Event().Listeners();
}
auto& GeneralList(GeneralEventInvoker& i) {
    return i.actions;
}

}  // namespace

// A second call only logs a warning, so existing subscriptions are kept.
void EventManager::Initialize() {
    Engine::Debug::Log("EventManager Initialize");
    Bus& b = B();
    if (b.isInitial) {
        Engine::Debug::LogWarning("EventManager had initialled");
        return;
    }
    b.isInitial = true;
    b.normal.Open(NormalEventNameCount);
    b.text.Open(StringEventNameCount);
    b.general.Open(GeneralEventNameCount);
}

bool EventManager::IsInitial() {
    return B().isInitial;
}

Vantix::ListenerId EventManager::AddListener(NormalEventName name, std::function<void()> listener,
                                             const Engine::Object* owner) {
    return Subscribe(B().normal, name, std::move(listener), owner, NormalList);
}
void EventManager::RemoveListener(NormalEventName name, Vantix::ListenerId listener) {
    Unsubscribe(B().normal, name, listener, NormalList);
}
void EventManager::AddInvoker(NormalEventName name, NormalEventInvoker* invoker) {
    Register(B().normal, name, invoker, NormalList);
}
void EventManager::RemoveInvoker(NormalEventName name, NormalEventInvoker* invoker) {
    Unregister(B().normal.InvokersOf(name), invoker);
}
// Goes through a snapshot, and Live is tested just before each call, so an entry that an earlier
// listener made stale is skipped. Empty functions are skipped too.
void EventManager::BroadcastEvent(NormalEventName name) {
    for (const auto& entry : B().normal.ListenersOf(name).Snapshot())
        if (entry.Live() && *entry.fn) (*entry.fn)();
}

Vantix::ListenerId EventManager::AddListener(StringEventName name,
                                             std::function<void(const std::string&)> listener,
                                             const Engine::Object* owner) {
    return Subscribe(B().text, name, std::move(listener), owner, TextList);
}
void EventManager::RemoveListener(StringEventName name, Vantix::ListenerId listener) {
    Unsubscribe(B().text, name, listener, TextList);
}
void EventManager::AddInvoker(StringEventName name, StringEventInvoker* invoker) {
    Engine::Debug::Log("AddInvoker " + std::string(ToString(name)));
    Register(B().text, name, invoker, TextList);
}
// Looks the name up directly, so unlike the other two overloads it does nothing, instead of
// throwing, when the channel is not open.
void EventManager::RemoveInvoker(StringEventName name, StringEventInvoker* invoker) {
    auto& invokers = B().text.invokers;
    if (auto it = invokers.find(name); it != invokers.end()) Unregister(it->second, invoker);
}
void EventManager::BroadcastEvent(StringEventName name, const std::string& value) {
    for (const auto& entry : B().text.ListenersOf(name).Snapshot())
        if (entry.Live() && *entry.fn) (*entry.fn)(value);
}

Vantix::ListenerId EventManager::AddGeneralListener(GeneralEventName name, GeneralEventListener listener,
                                                    const Engine::Object* owner) {
    return Subscribe(B().general, name, std::move(listener), owner, GeneralList);
}
void EventManager::RemoveListener(GeneralEventName name, Vantix::ListenerId listener) {
    Unsubscribe(B().general, name, listener, GeneralList);
}
void EventManager::AddInvoker(GeneralEventName name, GeneralEventInvoker* invoker) {
    Register(B().general, name, invoker, GeneralList);
}
void EventManager::RemoveInvoker(GeneralEventName name, GeneralEventInvoker* invoker) {
    Unregister(B().general.InvokersOf(name), invoker);
}
// Hands out the bus's own list, not a copy. The reference must not be kept across a reset, which
// destroys the list.
Vantix::OwnedList<GeneralEventListener>& EventManager::GeneralListeners(GeneralEventName name) {
    return B().general.ListenersOf(name);
}

// Has no name and no invokers, so it can be called before Initialize. A reset still removes these
// listeners.
Vantix::ListenerId EventManager::AddEndGameListener(std::function<void(const EndGameData&)> listener,
                                                    const Engine::Object* owner) {
    return B().endGameListeners.AddListener(std::move(listener), owner);
}
void EventManager::RemoveEndGameListener(Vantix::ListenerId listener) {
    B().endGameListeners.RemoveListener(listener);
}
void EventManager::OnEndGame(const EndGameData& data) {
    B().endGameListeners.Invoke(data);
}
