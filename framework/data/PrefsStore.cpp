/*
 * Reads and writes typed values in the engine's preference store. Plain numbers and strings pass
 * straight through, while vectors, colours and times travel as JSON text through the Save and Load
 * templates. The vector and colour getters load a raw JSON value first and then let ReadFloats
 * copy its fields over a copy of the default, so a partly filled record still gives a usable
 * result. Times skip that step and convert through TimeStruct's own from_json.
 */
#include "framework/data/PrefsStore.h"

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(key, defaultValue);
}
void PrefsStore::SetInt(std::string_view key, int value) {
    Engine::PlayerPrefs::SetInt(key, value);
}
float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return Engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Engine::PlayerPrefs::SetFloat(key, value);
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Engine::PlayerPrefs::SetString(key, value);
}
bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PrefsStore::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// The two lists are matched by position and must have the same length, because the loop is bounded
// by the names alone. A field that is missing or not a number leaves its target untouched, so
// callers fill the targets with defaults beforehand.
bool PrefsStore::ReadFloats(std::string_view key, const nlohmann::json& j,
                            std::initializer_list<const char*> names, std::initializer_list<float*> targets) {
    if (!j.is_object()) {
        Engine::Debug::LogError(Engine::Format("PrefsStore: the record under '{0}' is not an object", key));
        return false;
    }
    auto target = targets.begin();
    for (const char* name : names) {
        auto it = j.find(name);
        if (it != j.end() && it->is_number()) **target = it->get<float>();
        // Advances for a skipped field too; otherwise a missing x would put y's number into x.
        ++target;
    }
    return true;
}

// Falls back field by field: with a default of (1, 2), the stored text {"x":3} gives (3, 2). Text
// that does not parse, or parses to something other than an object, gives the whole default.
Engine::Vector2 PrefsStore::GetVector2(std::string_view key, Engine::Vector2 defaultValue) {
    auto j = Load<nlohmann::json>(key, nlohmann::json{{"x", defaultValue.x}, {"y", defaultValue.y}});
    Engine::Vector2 v = defaultValue;
    return ReadFloats(key, j, {"x", "y"}, {&v.x, &v.y}) ? v : defaultValue;
}
void PrefsStore::SetVector2(std::string_view key, Engine::Vector2 value) {
    Save(key, nlohmann::json{{"x", value.x}, {"y", value.y}});
}

Engine::Vector3 PrefsStore::GetVector3(std::string_view key, Engine::Vector3 defaultValue) {
    auto j = Load<nlohmann::json>(
        key, nlohmann::json{{"x", defaultValue.x}, {"y", defaultValue.y}, {"z", defaultValue.z}});
    Engine::Vector3 v = defaultValue;
    return ReadFloats(key, j, {"x", "y", "z"}, {&v.x, &v.y, &v.z}) ? v : defaultValue;
}
void PrefsStore::SetVector3(std::string_view key, Engine::Vector3 value) {
    Save(key, nlohmann::json{{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

Engine::Color PrefsStore::GetColor(std::string_view key, Engine::Color defaultValue) {
    auto j = Load<nlohmann::json>(
        key, nlohmann::json{
                 {"r", defaultValue.r}, {"g", defaultValue.g}, {"b", defaultValue.b}, {"a", defaultValue.a}});
    Engine::Color c = defaultValue;
    return ReadFloats(key, j, {"r", "g", "b", "a"}, {&c.r, &c.g, &c.b, &c.a}) ? c : defaultValue;
}
void PrefsStore::SetColor(std::string_view key, Engine::Color value) {
    Save(key, nlohmann::json{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

// Unlike the vectors, a stored record lacking a field gets 0 there, not the caller's value. The
// default is returned only when the key is absent or the conversion throws.
Vantix::Systems::TimeStruct PrefsStore::GetTime(std::string_view key,
                                                Vantix::Systems::TimeStruct defaultValue) {
    return Load<Vantix::Systems::TimeStruct>(key, defaultValue);
}
void PrefsStore::SetTime(std::string_view key, const Vantix::Systems::TimeStruct& value) {
    Save(key, value);
}
