#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "framework/singletons/PassedType.h"

namespace Vantix::GlobalHandle {

// Message id -> one handler, taking no argument or one argument. The latest registration of an
// id wins. A handler registered with an owner (the screen or controller that registers it) ends
// with that owner: once it is destroyed the id reads as absent, unless a newer registration has
// replaced the handler. A sender never learns whether anything handled its message.
//     ThePostman::Register("Preview Pen", [this](int index) { Preview(index); }, this);
//     ThePostman::Execute("Preview Pen", 3);
class ThePostman {
public:
    // Takes any callable with no parameter or with one; the parameter's type (without reference
    // and const, text as std::string) is what Execute<T> must match.
    template <typename F>
    static void Register(std::string_view id, F&& handler, const Engine::Object* owner = nullptr) {
        using Fn = decltype(std::function{std::forward<F>(handler)});
        Store(id, Wrap(Fn(std::forward<F>(handler))), owner);
    }

    static void Execute(std::string_view id);

    template <typename T>
    static void Execute(std::string_view id, const T& value) {
        using Arg = Detail::PassedType<T>;
        auto handler = Find(id);
        if (!handler) return;
        if (auto* fn = std::any_cast<std::function<void(const Arg&)>>(handler.get()); fn && *fn)
            (*fn)(Detail::Pass(value));
    }

    static void UnRegister(std::string_view id);
    static void Clear();
    static bool HasKey(std::string_view id);
    static int Count();
    static std::vector<std::string> Keys();
    // Each handler as a std::function<void()> or a std::function<void(const T&)>.
    static std::vector<std::any> Values();

private:
    static void Store(std::string_view id, std::any handler, const Engine::Object* owner);
    // The handler, kept alive for the length of the call.
    static std::shared_ptr<const std::any> Find(std::string_view id);

    static std::any Wrap(std::function<void()> fn) { return fn; }
    template <typename A>
    static std::any Wrap(std::function<void(A)> fn) {
        using Arg = Detail::PassedType<A>;
        return std::function<void(const Arg&)>([fn = std::move(fn)](const Arg& value) { fn(value); });
    }
};

}  // namespace Vantix::GlobalHandle
