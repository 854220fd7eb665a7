#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// An engine event. Listeners bound by a layout (persistent) are kept apart from those added by
// code, so RemoveAllListeners clears only the latter, as the game expects. Each listener gets a
// token for removal; an optional owner makes the listener go away with that object.
// Invoke runs over a snapshot, so listeners may add or remove listeners while it runs.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn, const Object* owner = nullptr) {
        return Add(runtime_, std::move(fn), owner);
    }
    int AddPersistentListener(Listener fn, const Object* owner = nullptr) {
        return Add(persistent_, std::move(fn), owner);
    }
    bool RemoveListener(int token) { return Remove(runtime_, token) || Remove(persistent_, token); }
    void RemoveAllListeners() { runtime_.clear(); }
    int ListenerCount() const { return static_cast<int>(runtime_.size() + persistent_.size()); }
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }

    void Invoke(Args... args) {
        auto snapshot = persistent_;
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (auto& e : snapshot) {
            if (e.owner && !e.owner->load()) continue;
            if (!Contains(e.token)) continue;  // removed by an earlier listener of this same call
            e.fn(args...);
        }
        Prune(runtime_);
        Prune(persistent_);
    }

private:
    struct Entry {
        int token;
        Listener fn;
        Object::AliveToken owner;
    };
    int Add(std::vector<Entry>& list, Listener fn, const Object* owner) {
        if (!fn) return 0;
        int t = ++nextToken_;
        list.push_back({t, std::move(fn), owner ? owner->Token() : nullptr});
        return t;
    }
    static bool Remove(std::vector<Entry>& list, int token) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->token == token) {
                list.erase(it);
                return true;
            }
        return false;
    }
    bool Contains(int token) const {
        for (auto& e : runtime_)
            if (e.token == token) return true;
        for (auto& e : persistent_)
            if (e.token == token) return true;
        return false;
    }
    static void Prune(std::vector<Entry>& list) {
        std::erase_if(list, [](const Entry& e) { return e.owner && !e.owner->load(); });
    }
    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    int nextToken_ = 0;
};

}  // namespace Engine
