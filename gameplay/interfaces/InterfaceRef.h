#pragma once

#include "engine/core/Object.h"

namespace Ostrel::Core {

// A pointer to an implementation of a gameplay interface that reads null once the implementing
// engine object has been destroyed. Implementations that are not engine objects (test fakes,
// plain services) stay valid until replaced.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) { Set(target); }  // NOLINT: converts like a pointer

    void Set(I* target) {
        ptr_ = target;
        token_.reset();
        if (auto* object = dynamic_cast<Engine::Object*>(target)) token_ = object->Token();
    }
    I* Get() const {
        if (!ptr_) return nullptr;
        if (token_ && !token_->load(std::memory_order_acquire)) return nullptr;
        return ptr_;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* ptr_ = nullptr;
    Engine::Object::AliveToken token_;
};

}  // namespace Ostrel::Core
