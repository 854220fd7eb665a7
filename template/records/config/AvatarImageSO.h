#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Sprite;
}

// The profile's avatar pictures by id (data asset "ScriptableObjects/AvatarImageSO": rows of "id"
// and an "image" sprite path), in the order the profile offers them.
class AvatarImageSO {
public:
    static constexpr const char* PATH = "data/ScriptableObjects/AvatarImageSO";

    struct AvatarConfig {
        int id = 0;
        std::shared_ptr<Engine::Sprite> image;
    };
    std::vector<AvatarConfig> avatarConfigList;

    // The shipped table; null (and one log line) when it cannot be read.
    static std::shared_ptr<const AvatarImageSO> Load();

    // The picture of the first row with the id; null and a warning when no row has it.
    std::shared_ptr<Engine::Sprite> GetAvatarSprite(int id) const;
};

void from_json(const nlohmann::json& j, AvatarImageSO& so);
