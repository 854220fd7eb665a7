/*
 * Reads typed values out of parsed JSON and stops at the first that breaks a rule. Array, Int,
 * Float and String fetch their value through Field; Color, Enum and Sprite start from String and
 * add their own rules. Refusals end in Fail, which throws, so the lines after a check can rely on
 * it having passed.
 */
#include "gameplay/data/DataJson.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Sprite.h"

namespace Ostrel::Data {

// Joins the two parts with a dot only when both are present: "pensInShop[3]" and "color" give
// "pensInShop[3].color", while an empty where and "format" give "format".
void DataJson::Fail(const std::string& where, std::string_view field, std::string_view rule) {
    std::string element = where;
    if (!field.empty()) element += (element.empty() ? "" : ".") + std::string(field);
    throw std::runtime_error(element + ": " + std::string(rule));
}

void DataJson::CheckFormat(const nlohmann::json& j) {
    if (!j.is_object()) Fail("", "", "the file is not a JSON object");
    if (Int(j, "format", "") != 1) Fail("", "format", "must be 1");
}

// The result refers into j, so j must outlive it. A key holding null counts as present and is left
// to the caller's type check.
const nlohmann::json& DataJson::Field(const nlohmann::json& j, std::string_view field,
                                      const std::string& where) {
    if (!j.is_object()) Fail(where, "", "is not an object");
    auto it = j.find(field);
    if (it == j.end()) Fail(where, field, "is missing");
    return *it;
}

const nlohmann::json& DataJson::Array(const nlohmann::json& j, std::string_view field,
                                      const std::string& where) {
    const auto& v = Field(j, field, where);
    if (!v.is_array()) Fail(where, field, "is not a list");
    return v;
}

int DataJson::Int(const nlohmann::json& j, std::string_view field, const std::string& where) {
    const auto& v = Field(j, field, where);
    // A number written as 2.0 is stored as floating point and is refused here.
    if (!v.is_number_integer()) Fail(where, field, "is not an integer");
    auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(where, field, "is out of range");
    return static_cast<int>(n);
}

float DataJson::Float(const nlohmann::json& j, std::string_view field, const std::string& where) {
    const auto& v = Field(j, field, where);
    if (!v.is_number()) Fail(where, field, "is not a number");
    auto f = v.get<double>();
    // The test is made on the narrowed value, because a number that is finite as a double can
    // exceed a float's range.
    if (!std::isfinite(static_cast<float>(f))) Fail(where, field, "is not finite");
    return static_cast<float>(f);
}

std::string DataJson::String(const nlohmann::json& j, std::string_view field, const std::string& where) {
    const auto& v = Field(j, field, where);
    if (!v.is_string()) Fail(where, field, "is not a text");
    return v.get<std::string>();
}

Engine::Color DataJson::Color(const nlohmann::json& j, std::string_view field, const std::string& where) {
    std::string text = String(j, field, where);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() != 7 && text.size() != 9) Fail(where, field, "is not #rrggbb or #rrggbbaa");
    if (text[0] != '#') Fail(where, field, "is not #rrggbb or #rrggbbaa");
    // Alpha starts at 255 for the short form. "#ff8000" has 7 characters, so the loop stops after
    // three pairs and yields 255, 128, 0, 255; with 9 characters the fourth pair replaces the
    // alpha.
    int channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int hi = hex(text[1 + c * 2]), lo = hex(text[2 + c * 2]);
        if (hi < 0 || lo < 0) Fail(where, field, "is not #rrggbb or #rrggbbaa");
        channels[c] = hi * 16 + lo;
    }
    return Engine::Color::FromRgba32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                     static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

// The caller casts the result to its enum, so names must follow the enumerators' order. Matching
// is exact, including case.
int DataJson::Enum(const nlohmann::json& j, std::string_view field, const std::string& where,
                   std::initializer_list<const char*> names) {
    std::string text = String(j, field, where);
    int i = 0;
    for (const char* name : names) {
        if (text == name) return i;
        ++i;
    }
    Fail(where, field, "unknown value '" + text + "'");
}

std::shared_ptr<Engine::Sprite> DataJson::SpriteAt(const std::string& path) {
    return Engine::Sprite::LoadOrNamed(path);
}

std::shared_ptr<Engine::Sprite> DataJson::Sprite(const nlohmann::json& j, std::string_view field,
                                                 const std::string& where) {
    std::string path = String(j, field, where);
    // Must precede the next check, since front() on an empty string is undefined.
    if (path.empty()) Fail(where, field, "is empty");
    if (path.find("..") != std::string::npos || path.front() == '/')
        Fail(where, field, "must stay inside the assets folder");
    return SpriteAt(path);
}

}  // namespace Ostrel::Data
