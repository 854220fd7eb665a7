#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// The one JSON layer of the template's stored records (player, inventory, shop, profile, lucky
// spin, leaderboard, daily records, settings). A record is a plain struct that lists its stored
// fields, in declaration order, with
//     static constexpr auto Fields() { return std::tuple{JsonRecord::Field("Gold", &UserData::Gold), ...}; }
// and is kept as one JSON object under its preference key, keys in that order.
//
// Values: 32- and 64-bit integers as JSON integers (read back exactly, never through a double;
// a number outside the field's range is damage), truth values, texts (a null text keeps the
// constructor's value; std::optional<std::string> stores a missing text as null), enumerations as
// their numbers, lists (a stored list replaces the constructor's) and nested records.
//
// Reading makes the record with its plain constructor and overlays the keys present; unknown keys
// are ignored. Damaged stored text loses nothing: text that is no JSON object gives no record (the
// caller starts its new one), a field of the wrong kind keeps the constructor's value, and in both
// cases one log line names the key and the fields, and the text is copied to "<KEY>.damaged"
// (".damaged.1", ".2"... when an earlier, different copy is there). The key itself is left as it
// is until the record's next save.
namespace JsonRecord {

using Json = nlohmann::ordered_json;

template <typename C, typename M>
struct FieldDef {
    const char* name;
    M C::*member;
};

template <typename C, typename M>
constexpr FieldDef<C, M> Field(const char* name, M C::*member) {
    return {name, member};
}

template <typename T>
concept Record = requires {
    T::Fields();
};

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <typename V>
Json Write(const V& value) {
    if constexpr (Record<V>) {
        Json j = Json::object();
        std::apply([&](const auto&... f) { ((j[f.name] = Write(value.*(f.member))), ...); }, V::Fields());
        return j;
    } else if constexpr (IsVector<V>::value) {
        Json j = Json::array();
        for (const auto& e : value) j.push_back(Write(e));
        return j;
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return value ? Json(*value) : Json(nullptr);
    } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<std::int64_t>(value));
    } else {
        static_assert(std::is_integral_v<V>, "a stored field is a number, truth value, text, list or record");
        return Json(static_cast<std::int64_t>(value));
    }
}

template <typename I>
bool ReadInteger(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        std::uint64_t v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    std::int64_t v = j.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
        return false;
    out = static_cast<I>(v);
    return true;
}

// Reads `j` into `out`; false, with the damaged paths added to `damaged`, when it does not fit.
// `out` is only changed by a read that succeeds.
template <typename V>
bool Read(const Json& j, V& out, const std::string& path, std::vector<std::string>& damaged);

template <Record V>
bool ReadFields(const Json& j, V& out, const std::string& prefix, std::vector<std::string>& damaged) {
    if (!j.is_object()) {
        damaged.push_back(prefix.empty() ? std::string("(record)") : prefix);
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = j.find(f.name);
                    if (it == j.end()) return;
                    auto value = out.*(f.member);
                    if (Read(*it, value, prefix.empty() ? f.name : prefix + "." + f.name, damaged))
                        out.*(f.member) = std::move(value);
                    else
                        ok = false;
                }(),
                ...);
        },
        V::Fields());
    return ok;
}

template <typename V>
bool Read(const Json& j, V& out, const std::string& path, std::vector<std::string>& damaged) {
    bool ok = false;
    if constexpr (Record<V>) {
        V read{};
        std::vector<std::string> inner;
        ok = ReadFields(j, read, path, inner);
        if (ok) out = std::move(read);
        damaged.insert(damaged.end(), inner.begin(), inner.end());
        return ok;
    } else if constexpr (IsVector<V>::value) {
        if (j.is_array()) {
            V read;
            ok = true;
            for (size_t i = 0; i < j.size() && ok; ++i) {
                typename V::value_type e{};
                ok = Read(j[i], e, path + "[" + std::to_string(i) + "]", damaged);
                read.push_back(std::move(e));
            }
            if (ok) out = std::move(read);
            return ok;
        }
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        if (j.is_null()) {
            out.reset();
            ok = true;
        } else if (j.is_string()) {
            out = j.get<std::string>();
            ok = true;
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        ok = j.is_null() || j.is_string();
        if (j.is_string()) out = j.get<std::string>();
    } else if constexpr (std::is_same_v<V, bool>) {
        ok = j.is_boolean();
        if (ok) out = j.get<bool>();
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> n{};
        ok = ReadInteger(j, n);
        if (ok) out = static_cast<V>(n);
    } else {
        ok = ReadInteger(j, out);
    }
    if (!ok) damaged.push_back(path);
    return ok;
}

// Logs the damage under `key` and copies `text` aside.
void ReportDamaged(std::string_view key, std::string_view text, const std::string& what);

std::optional<std::string> StoredText(std::string_view key);
void Store(std::string_view key, const std::string& text);
std::string Dump(const Json& j);

}  // namespace Detail

// The record's stored text.
template <Record T>
std::string ToText(const T& record) {
    return Detail::Dump(Detail::Write(record));
}

// The record read from `text`, which was stored under (or is meant for) `key`; none when the text
// is no JSON object. Damage is reported as described above.
template <Record T>
std::optional<T> Parse(std::string_view key, std::string_view text) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const std::exception& e) {
        Detail::ReportDamaged(key, text,
                              std::string("is not readable JSON (") + e.what() + "); a new record is used");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Detail::ReportDamaged(key, text, "is not a JSON object; a new record is used");
        return std::nullopt;
    }
    T record{};
    std::vector<std::string> damaged;
    if (!Detail::ReadFields(j, record, "", damaged)) {
        std::string names;
        for (const std::string& d : damaged) names += (names.empty() ? "'" : ", '") + d + "'";
        Detail::ReportDamaged(key, text, "has damaged fields " + names + ", which keep their defaults");
    }
    return record;
}

// The record stored under `key`; none when nothing is stored there or the text is no JSON object.
template <Record T>
std::optional<T> Load(std::string_view key) {
    std::optional<std::string> text = Detail::StoredText(key);
    if (!text) return std::nullopt;
    return Parse<T>(key, *text);
}

// Writes the record's text under `key`; the preference store puts it on disk at the frame's end.
template <Record T>
void Save(std::string_view key, const T& record) {
    Detail::Store(key, ToText(record));
}

// Where a damaged copy of the record under `key` is kept first.
std::string DamagedKey(std::string_view key);

}  // namespace JsonRecord
