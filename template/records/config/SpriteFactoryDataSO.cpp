/*
 * Exposes three layer masks from a shared asset through static getters, so callers need no
 * instance.
 */
#include "template/records/config/SpriteFactoryDataSO.h"

#include <nlohmann/json.hpp>

namespace {

// The field is chosen at compile time; without a loaded asset the mask reads as 0.
template <std::uint32_t SpriteFactoryDataSO::*Field>
std::uint32_t Read() {
    auto so = SpriteFactoryDataSO::Instance();
    return so ? (*so).*Field : 0;
}

}  // namespace

std::uint32_t SpriteFactoryDataSO::GroundLayer() {
    return Read<&SpriteFactoryDataSO::groundLayer>();
}
std::uint32_t SpriteFactoryDataSO::ObstacleLayer() {
    return Read<&SpriteFactoryDataSO::obstacleLayer>();
}
std::uint32_t SpriteFactoryDataSO::ItemLayer() {
    return Read<&SpriteFactoryDataSO::itemLayer>();
}

// A missing key gives 0, but a value that is not a number makes nlohmann throw.
void from_json(const nlohmann::json& j, SpriteFactoryDataSO& so) {
    so.groundLayer = j.value("groundLayer", 0u);
    so.obstacleLayer = j.value("obstacleLayer", 0u);
    so.itemLayer = j.value("itemLayer", 0u);
}
