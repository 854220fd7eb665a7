#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "framework/messages/OwnedList.h"
#include "framework/singletons/PassedType.h"
#include "framework/singletons/TypeName.h"

// A listener of the event bus's typed channel: a callable of one, two or three values, called
// with whatever values an event carries when their types match its parameters (references and
// const dropped, text as std::string).
class GeneralEventListener {
public:
    GeneralEventListener() = default;

    template <typename F>
    static GeneralEventListener From(F&& callable) {
        using Fn = decltype(std::function{std::forward<F>(callable)});
        return Make(Fn(std::forward<F>(callable)));
    }

    // False when the listener takes other values; true otherwise (also when it is empty).
    template <typename... V>
    bool TryInvoke(const V&... values) const {
        using Fn = std::function<void(const Vantix::Detail::PassedType<V>&...)>;
        auto* fn = std::any_cast<Fn>(&fn_);
        if (!fn) return false;
        if (*fn) (*fn)(Vantix::Detail::Pass(values)...);
        return true;
    }

    const std::string& Signature() const { return signature_; }

    template <typename... V>
    static std::string SignatureOf() {
        std::string s = "(";
        ((s += (s.size() > 1 ? ", " : "") + NameOf<Vantix::Detail::PassedType<V>>()), ...);
        return s + ")";
    }

private:
    template <typename T>
    static std::string NameOf() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            return FullTypeName<T>();
        }
    }

    template <typename... A>
    static GeneralEventListener Make(std::function<void(A...)> fn) {
        static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 3,
                      "a typed-channel listener takes one to three values");
        using Stored = std::function<void(const Vantix::Detail::PassedType<A>&...)>;
        GeneralEventListener l;
        if (fn) {
            l.fn_ = Stored(
                [fn = std::move(fn)](const Vantix::Detail::PassedType<A>&... values) { fn(values...); });
        } else {
            l.fn_ = Stored();
        }
        l.signature_ = SignatureOf<A...>();
        return l;
    }

    std::any fn_;
    std::string signature_;
};

namespace Vantix::Detail {

// Calls each live listener in order; the first whose parameters do not match the values ends
// the call with one log line.
template <typename... V>
void InvokeGeneral(const std::vector<OwnedList<GeneralEventListener>::Entry>& entries, std::string_view where,
                   const V&... values) {
    static_assert(sizeof...(V) >= 1 && sizeof...(V) <= 3,
                  "a typed-channel event carries one to three values");
    for (const auto& entry : entries) {
        if (!entry.Live()) continue;
        if (!entry.fn->TryInvoke(values...)) {
            Engine::Debug::LogError(Engine::Format("{0}: a listener taking {1} was sent {2}", where,
                                                   entry.fn->Signature(),
                                                   GeneralEventListener::SignatureOf<V...>()));
            return;
        }
    }
}

}  // namespace Vantix::Detail
