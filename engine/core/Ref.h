#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// Weak handle to an engine object: reads null once the target has been destroyed, so statics,
// callbacks and cross-scene links can never reach freed memory. Safe to copy between threads;
// dereference only on the main thread.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: a raw pointer converts, as the game code expects
        if (target) {
            ptr_ = target;
            token_ = static_cast<const Object*>(target)->Token();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return (token_ && token_->load(std::memory_order_acquire)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT

    // True when this handle was ever set to an object, alive or not.
    bool WasSet() const { return token_ != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    Object::AliveToken token_;
};

}  // namespace Engine
