/*
 * Turns the avatar asset's JSON rows into ids with sprites and looks pictures up by id. Load
 * requests the asset by PATH, from_json fills the list in file order, and GetAvatarSprite scans it
 * from the front.
 */
#include "template/records/config/AvatarImageSO.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

std::shared_ptr<const AvatarImageSO> AvatarImageSO::Load() {
    return Engine::Resources::LoadAsset<AvatarImageSO>(PATH);
}

std::shared_ptr<Engine::Sprite> AvatarImageSO::GetAvatarSprite(int id) const {
    for (const AvatarConfig& row : avatarConfigList)
        if (row.id == id) return row.image;
    Engine::Debug::LogWarning(Engine::Format("GetAvatarSprite Error {0}", id));
    return nullptr;
}

void from_json(const nlohmann::json& j, AvatarImageSO& so) {
    so.avatarConfigList.clear();
    for (const auto& row : j.value("avatarConfigList", nlohmann::json::array())) {
        AvatarImageSO::AvatarConfig config;
        config.id = row.value("id", 0);
        std::string image = row.value("image", std::string());
        // A row without a path stays in the list with a null sprite, so looking up its id returns
        // null without the warning.
        if (!image.empty()) config.image = Engine::Sprite::Load(image);
        so.avatarConfigList.push_back(std::move(config));
    }
}
