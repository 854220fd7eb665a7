#pragma once

#include <string>
#include <typeinfo>

namespace Vantix::Detail {
// The C++ qualified name of a type with "::" written as ".", the way the game spells full type
// names ("Tavoro::AdManager" gives "Tavoro.AdManager").
std::string DottedTypeName(const std::type_info& type);
}  // namespace Vantix::Detail

// The full dotted type name of T, used for singleton object names, asset paths and screen keys.
// By default it is T's qualified C++ name with "." between the parts. A type whose game name
// differs from its C++ name either declares `static std::string_view FullTypeName()` or has
// TypeName<T> specialised with a static Get().
template <typename T>
struct TypeName {
    static std::string Get() {
        if constexpr (requires { T::FullTypeName(); }) {
            return std::string(T::FullTypeName());
        } else {
            return Vantix::Detail::DottedTypeName(typeid(T));
        }
    }
};

template <typename T>
std::string FullTypeName() {
    return TypeName<T>::Get();
}
