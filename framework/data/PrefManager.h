#pragma once

#include <string>
#include <string_view>

// The template's pass-through to the preference store (no caller in the game).
class PrefManager {
public:
    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defVal = 0);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view def = "");
    // Deletes every stored key.
    static void Clear();
    static bool HasKey(std::string_view key);
    static bool GetBool(std::string_view key, bool def = false);
    static void SetBool(std::string_view key, bool val);
};
