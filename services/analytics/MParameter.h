#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tavoro {

// One event parameter as the back ends receive it: a key and a text value. A number is stored in
// one text form on every machine (shortest text that reads back to the same value, '.' as the
// decimal separator whatever the locale), so "time_play" reads the same everywhere; truth values
// become "True" or "False".
struct MParameter {
    std::string key;
    std::string value;

    MParameter() = default;
    MParameter(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    MParameter(std::string k, std::string_view v) : key(std::move(k)), value(v) {}
    MParameter(std::string k, const char* v) : key(std::move(k)), value(v ? v : "") {}
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    MParameter(std::string k, T v) : key(std::move(k)), value(Text(v)) {}

    static std::string Text(bool v) { return v ? "True" : "False"; }
    static std::string Text(char v) { return std::string(1, v); }
    static std::string Text(float v);
    static std::string Text(double v);
    static std::string Text(long double v) { return Text(static_cast<double>(v)); }
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    static std::string Text(T v) {
        if constexpr (std::is_signed_v<T>)
            return SignedText(static_cast<std::int64_t>(v));
        else
            return UnsignedText(static_cast<std::uint64_t>(v));
    }

    bool operator==(const MParameter&) const = default;

private:
    static std::string SignedText(std::int64_t v);
    static std::string UnsignedText(std::uint64_t v);
};

}  // namespace Tavoro
