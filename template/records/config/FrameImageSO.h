#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Sprite;
}

// The profile's avatar frames by id (data asset "ScriptableObjects/FrameImageSO": rows of "id" and
// an "image" sprite path), in the order the profile offers them.
class FrameImageSO {
public:
    static constexpr const char* PATH = "data/ScriptableObjects/FrameImageSO";

    struct FrameConfig {
        int id = 0;
        std::shared_ptr<Engine::Sprite> image;
    };
    std::vector<FrameConfig> frameConfigList;

    // The shipped table; null (and one log line) when it cannot be read.
    static std::shared_ptr<const FrameImageSO> Load();

    // The picture of the first row with the id; null when no row has it.
    std::shared_ptr<Engine::Sprite> GetFrameSprite(int id) const;
};

void from_json(const nlohmann::json& j, FrameImageSO& so);
