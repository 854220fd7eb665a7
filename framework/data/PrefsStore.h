#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/TimeStruct.h"

// Typed access to the preference store. Truth values are the ints 1 and 0 (only exactly 1 reads
// as true); records are the JSON text of their fields. Nothing is cached: every read goes to the
// store and every write reaches it at once.
class PrefsStore {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // T is written with nlohmann's to_json.
    template <typename T>
    static void Save(std::string_view key, const T& record) {
        SetString(key, nlohmann::json(record).dump());
    }

    // The record under the key, or the default when the key is absent. Stored text that does not
    // read as a T is reported once and gives the default.
    template <typename T>
    static T Load(std::string_view key, T defaultValue) {
        if (!Engine::PlayerPrefs::HasKey(key)) return defaultValue;
        std::string text = GetString(key);
        try {
            return nlohmann::json::parse(text).get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                Engine::Format("PrefsStore: the record under '{0}' is damaged: {1}", key, e.what()));
            return defaultValue;
        }
    }

    static Engine::Vector2 GetVector2(std::string_view key, Engine::Vector2 defaultValue);
    static void SetVector2(std::string_view key, Engine::Vector2 value);
    static Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 defaultValue);
    static void SetVector3(std::string_view key, Engine::Vector3 value);
    // Any four-component vector with fields x, y, z and w.
    template <typename V4>
    static V4 GetVector4(std::string_view key, V4 defaultValue) {
        nlohmann::json fallback{
            {"x", defaultValue.x}, {"y", defaultValue.y}, {"z", defaultValue.z}, {"w", defaultValue.w}};
        nlohmann::json j = Load<nlohmann::json>(key, fallback);
        V4 v = defaultValue;
        if (!ReadFloats(key, j, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w})) return defaultValue;
        return v;
    }
    template <typename V4>
    static void SetVector4(std::string_view key, V4 value) {
        Save(key, nlohmann::json{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
    }
    static Engine::Color GetColor(std::string_view key, Engine::Color defaultValue);
    static void SetColor(std::string_view key, Engine::Color value);
    static Vantix::Systems::TimeStruct GetTime(std::string_view key,
                                               Vantix::Systems::TimeStruct defaultValue);
    static void SetTime(std::string_view key, const Vantix::Systems::TimeStruct& value);

private:
    // Reads each named number of the object into its target; false (and one log line) when the
    // stored record is not such an object.
    static bool ReadFloats(std::string_view key, const nlohmann::json& j,
                           std::initializer_list<const char*> names, std::initializer_list<float*> targets);
};
