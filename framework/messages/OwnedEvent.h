#pragma once

#include <functional>

#include "framework/messages/OwnedList.h"

namespace Vantix {

// An event with a list of listeners, each removable by the id AddListener returns and each
// ended by its owner's destruction. Listeners added or removed while the event is raised take
// effect from the next raise; a listener whose owner dies meanwhile is skipped.
template <typename... Args>
class OwnedEvent {
public:
    using Listener = std::function<void(Args...)>;
    using List = OwnedList<Listener>;

    ListenerId AddListener(Listener listener, const Engine::Object* owner = nullptr) {
        return list_.Add(std::move(listener), owner);
    }
    bool RemoveListener(ListenerId id) { return list_.Remove(id); }
    void RemoveAllListeners() { list_.Clear(); }
    int ListenerCount() { return list_.Count(); }

    void Invoke(Args... args) {
        for (const auto& entry : list_.Snapshot()) {
            if (!entry.Live() || !*entry.fn) continue;
            (*entry.fn)(args...);
        }
    }

    List& Listeners() { return list_; }

private:
    List list_;
};

}  // namespace Vantix
