#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// The sprites a label's <sprite=N> tags draw, by index: one asset per look (the ad icon, the coin
// icon), swapped on a label without touching its text.
class SpriteAsset {
public:
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;

    // The sprite at `index`, or null (one log line per asset and index) when there is none.
    static std::shared_ptr<Sprite> At(const SpriteAsset* asset, int index);
};

}  // namespace Engine
