#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "framework/singletons/SingletonAsset.h"

// Three physics layer masks the template keeps for a product this game does not contain; nothing
// reads them.
class SpriteFactoryDataSO : public SingletonAsset<SpriteFactoryDataSO> {
public:
    std::uint32_t groundLayer = 0;
    std::uint32_t obstacleLayer = 0;
    std::uint32_t itemLayer = 0;

    static std::uint32_t GroundLayer();
    static std::uint32_t ObstacleLayer();
    static std::uint32_t ItemLayer();
};

void from_json(const nlohmann::json& j, SpriteFactoryDataSO& so);
