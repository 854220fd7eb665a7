#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "engine/time/MainThread.h"

namespace Tavoro::Ads {

// Wraps the handler of an SDK callback so that it runs on the main thread, and only while its
// target lives: raised on the main thread it runs at once, raised elsewhere it is posted with a
// copy of its arguments. `handler` is called as handler(target, args...).
template <typename T, typename F>
auto OnMainThread(T* target, F handler) {
    Engine::Ref<T> ref(target);
    return [ref, handler](const auto&... args) {
        auto run = [ref, handler, args...]() {
            if (T* t = ref.Get()) handler(*t, args...);
        };
        if (Engine::MainThread::IsMainThread())
            run();
        else
            Engine::MainThread::Post(std::move(run));
    };
}

}  // namespace Tavoro::Ads
