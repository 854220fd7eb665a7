#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Vantix::Detail {

// The type a value is matched by when it travels through an untyped channel (message handles,
// the event bus's typed channel): references and const dropped, and text of any spelling taken
// as std::string, so Execute("id", "text") reaches a handler taking std::string.
template <typename T>
struct PassedTypeOf {
    using D = std::decay_t<T>;
    static constexpr bool isText =
        std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string_view>;
    using type = std::conditional_t<isText, std::string, D>;
};
template <typename T>
using PassedType = typename PassedTypeOf<T>::type;

template <typename T>
decltype(auto) Pass(const T& value) {
    if constexpr (PassedTypeOf<T>::isText) {
        return std::string(value);
    } else {
        return (value);
    }
}

}  // namespace Vantix::Detail
