/*
 * Converts a preference map to JSON text and back. Encode writes the format number, then walks the
 * whole map once per value type, so each key lands in the section of the type it holds. Decode
 * checks the text as a whole first, then each section's entries, and stops at the first problem.
 * Every failure sets the reason and leaves the output map empty, so a caller never sees half a
 * file.
 */
#include "engine/prefs/PrefsFile.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

void AppendString(std::string& out, const std::string& s) {
    // Json does the quoting and escaping. The replace handler matters: the default one throws on
    // invalid UTF-8.
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendFloat(std::string& out, float f) {
    if (std::isnan(f)) {
        // JSON has no number for NaN or infinity, so these go out as strings, which Decode accepts
        // in the floats section.
        out += "\"NaN\"";
    } else if (std::isinf(f)) {
        out += f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        char buffer[32];
        // Nine significant digits bring back the same float: 0.1f is written as 0.100000001. A
        // whole value such as 1 has no decimal point, so Decode takes any number here.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f));
        out += buffer;
    }
}

template <typename T, typename Emit>
void AppendSection(std::string& out, const char* name, const PrefsMap& values, Emit emit) {
    // The leading comma relies on the format entry, or an earlier section, already being written.
    out += ",\n\"";
    out += name;
    out += "\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        const T* v = std::get_if<T>(&value);
        if (!v) continue;
        out += first ? "\n  " : ",\n  ";
        first = false;
        AppendString(out, key);
        out += ": ";
        emit(out, *v);
    }
    // With no value of this type the section closes at once as {}.
    out += first ? "}" : "\n}";
}

}  // namespace

std::string PrefsFile::Encode(const PrefsMap& values) {
    std::string out = "{\"format\": " + std::to_string(kFormat);
    AppendSection<int>(out, "ints", values, [](std::string& o, int v) { o += std::to_string(v); });
    AppendSection<float>(out, "floats", values, AppendFloat);
    AppendSection<std::string>(out, "strings", values, AppendString);
    out += "\n}\n";
    return out;
}

bool PrefsFile::Decode(std::string_view text, PrefsMap& out, std::string& reason) {
    out.clear();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        reason = "the file is empty";
        return false;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        reason = "not JSON (truncated or garbled)";
        return false;
    }
    if (!doc.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer()) {
        reason = "no \"format\" number";
        return false;
    }
    if (format->get<long long>() != kFormat) {
        reason = "format " + format->dump() + ", expected " + std::to_string(kFormat);
        return false;
    }

    // Returns false so that a caller can record the reason, empty the map and fail in one
    // statement.
    auto bad = [&](const std::string& section, const std::string& key, const char* what) {
        reason = "'" + section + "." + key + "' " + what;
        out.clear();
        return false;
    };
    auto add = [&](const std::string& section, const std::string& key, PrefsValue v) {
        // One map holds all three types, so a key found in both "ints" and "floats" fails to
        // insert the second time.
        if (!out.emplace(key, std::move(v)).second) return bad(section, key, "is stored under two types");
        return true;
    };

    for (const char* section : {"ints", "floats", "strings"}) {
        auto it = doc.find(section);
        // A missing section counts as empty, and sections with other names are ignored.
        if (it == doc.end()) continue;
        if (!it->is_object()) {
            reason = std::string("\"") + section + "\" is not an object";
            out.clear();
            return false;
        }
        for (const auto& [key, value] : it->items()) {
            std::string name = section;
            if (name == "ints") {
                if (!value.is_number_integer()) return bad(name, key, "is not an int");
                // Unsigned values are compared as unsigned: 18446744073709551615 read as a long
                // long would turn into -1 and pass.
                bool fits =
                    value.is_number_unsigned()
                        ? value.get<unsigned long long>() <= static_cast<unsigned long long>(INT32_MAX)
                        : value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX;
                if (!fits) return bad(name, key, "is not a 32-bit int");
                if (!add(name, key, static_cast<int>(value.get<long long>()))) return false;
            } else if (name == "floats") {
                float f = 0.0f;
                if (value.is_number()) {
                    double d = value.get<double>();
                    // Anything within half a step above the largest float still rounds to it.
                    const double limit =
                        static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
                    // Encode writes the largest float as 3.40282347e+38, slightly above its exact
                    // value, so a limit at the exact maximum would refuse a file written here.
                    if (!(std::fabs(d) < limit)) return bad(name, key, "is out of float range");
                    f = static_cast<float>(d);
                } else if (value.is_string() && value.get<std::string>() == "NaN") {
                    f = std::numeric_limits<float>::quiet_NaN();
                } else if (value.is_string() && value.get<std::string>() == "Infinity") {
                    f = std::numeric_limits<float>::infinity();
                } else if (value.is_string() && value.get<std::string>() == "-Infinity") {
                    f = -std::numeric_limits<float>::infinity();
                } else {
                    return bad(name, key, "is not a float");
                }
                if (!add(name, key, f)) return false;
            } else {
                if (!value.is_string()) return bad(name, key, "is not a string");
                if (!add(name, key, value.get<std::string>())) return false;
            }
        }
    }
    return true;
}

}  // namespace Engine
