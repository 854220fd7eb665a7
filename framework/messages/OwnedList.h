#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Vantix {

// Names one registration (a listener, a handler) so that it can be removed again. 0 is none.
using ListenerId = std::uint64_t;
ListenerId NextListenerId();

// The registrations of one event or message, each with an optional owner: an entry whose owner
// has been destroyed never runs again and is dropped at the next use of the list, so whatever a
// destroyed screen or controller registered can never reach it. Dispatch works on a snapshot and
// holds each callable by shared pointer, so a callable that removes itself (or destroys its
// owner) while it runs is not freed under its own feet.
template <typename Fn>
class OwnedList {
public:
    struct Entry {
        ListenerId id = 0;
        std::shared_ptr<const Fn> fn;
        Engine::Object::AliveToken owner;  // null: lives for the run

        bool Live() const { return !owner || owner->load(std::memory_order_acquire); }
    };

    static Engine::Object::AliveToken TokenOf(const Engine::Object* owner) {
        return owner ? owner->Token() : Engine::Object::AliveToken{};
    }

    ListenerId Add(Fn fn, const Engine::Object* owner = nullptr) {
        ListenerId id = NextListenerId();
        Attach(Entry{id, std::make_shared<const Fn>(std::move(fn)), TokenOf(owner)});
        return id;
    }

    // Appends an entry that is shared with other lists (the event bus attaches one listener to
    // its name and to every invoker of that name).
    void Attach(Entry entry) {
        Prune();
        entries_.push_back(std::move(entry));
    }

    // Removes the first entry with the id; false when there is none.
    bool Remove(ListenerId id) {
        Prune();
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    void Clear() { entries_.clear(); }

    int Count() {
        Prune();
        return static_cast<int>(entries_.size());
    }

    // The live entries as they stand now, in registration order.
    std::vector<Entry> Snapshot() {
        Prune();
        return entries_;
    }

    void Prune() {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.Live(); }),
            entries_.end());
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace Vantix
