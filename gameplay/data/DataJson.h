#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Color.h"

namespace Engine {
class Sprite;
}

namespace Ostrel::Data {

// Readers for the game's JSON data assets. Each throws std::runtime_error naming the field
// ("pensInShop[3].color: ..."), which the asset loader reports as one log line with the file.
class DataJson {
public:
    // The object's "format" must be 1.
    static void CheckFormat(const nlohmann::json& j);
    static const nlohmann::json& Field(const nlohmann::json& j, std::string_view field,
                                       const std::string& where);
    static const nlohmann::json& Array(const nlohmann::json& j, std::string_view field,
                                       const std::string& where);
    static int Int(const nlohmann::json& j, std::string_view field, const std::string& where);
    static float Float(const nlohmann::json& j, std::string_view field, const std::string& where);
    static std::string String(const nlohmann::json& j, std::string_view field, const std::string& where);
    // "#rrggbb" or "#rrggbbaa".
    static Engine::Color Color(const nlohmann::json& j, std::string_view field, const std::string& where);
    // An enumerator by name; its int is its position in `names`.
    static int Enum(const nlohmann::json& j, std::string_view field, const std::string& where,
                    std::initializer_list<const char*> names);
    // A sprite by resource path (a path under assets/ without extension).
    static std::shared_ptr<Engine::Sprite> Sprite(const nlohmann::json& j, std::string_view field,
                                                  const std::string& where);
    static std::shared_ptr<Engine::Sprite> SpriteAt(const std::string& path);
    [[noreturn]] static void Fail(const std::string& where, std::string_view field, std::string_view rule);
};

}  // namespace Ostrel::Data
