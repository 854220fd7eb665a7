#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace Vantix::SourceInGame {

// What the reward sources share: their sprites read from resource paths and the random amount.
class SourceFields {
public:
    // The sprite at the path under `key`; null when the key is absent.
    static std::shared_ptr<Engine::Sprite> Icon(const nlohmann::json& j, std::string_view key);
    static std::vector<std::shared_ptr<Engine::Sprite>> Icons(const nlohmann::json& j, std::string_view key);
    // minValue up to but not including maxValue (minValue when they are equal), times factor. A
    // maxValue below minValue is first raised to it, in the source itself.
    static int RandomAmount(int minValue, int& maxValue, int factor);
};

}  // namespace Vantix::SourceInGame
