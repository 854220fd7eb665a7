/*
 * Builds the frame list from the asset's JSON rows and finds a frame's picture by id. Load
 * requests the asset by PATH, and from_json replaces the whole list, keeping the file's order.
 */
#include "template/records/config/FrameImageSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

std::shared_ptr<const FrameImageSO> FrameImageSO::Load() {
    return Engine::Resources::LoadAsset<FrameImageSO>(PATH);
}

std::shared_ptr<Engine::Sprite> FrameImageSO::GetFrameSprite(int id) const {
    for (const FrameConfig& row : frameConfigList)
        if (row.id == id) return row.image;
    // A null result does not prove the id is unknown, since a row with no image path also gives
    // null.
    return nullptr;
}

void from_json(const nlohmann::json& j, FrameImageSO& so) {
    so.frameConfigList.clear();
    for (const auto& row : j.value("frameConfigList", nlohmann::json::array())) {
        FrameImageSO::FrameConfig config;
        config.id = row.value("id", 0);
        std::string image = row.value("image", std::string());
        if (!image.empty()) config.image = Engine::Sprite::Load(image);
        so.frameConfigList.push_back(std::move(config));
    }
}
