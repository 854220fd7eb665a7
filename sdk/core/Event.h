#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/Guard.h"

namespace Sdk {

// A service event with removable handlers. Raise copies the handlers and calls them outside the
// lock, so a handler may add or remove handlers; each handler is guarded on its own.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    explicit Event(std::string name = "event") : name_(std::move(name)) {}

    int Add(Handler handler) {
        if (!handler) return 0;
        std::lock_guard lock(mutex_);
        int id = ++nextId_;
        handlers_.emplace(id, std::move(handler));
        return id;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        handlers_.erase(id);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(handlers_.size());
    }
    void Raise(const Args&... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard lock(mutex_);
            for (const auto& [id, h] : handlers_) copy.push_back(h);
        }
        for (const auto& h : copy) Guarded("handler", name_, [&] { h(args...); });
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::map<int, Handler> handlers_;
    int nextId_ = 0;
};

}  // namespace Sdk
