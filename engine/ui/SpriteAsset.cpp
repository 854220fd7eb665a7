#include "engine/ui/SpriteAsset.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

std::shared_ptr<Sprite> SpriteAsset::At(const SpriteAsset* asset, int index) {
    if (asset && index >= 0 && index < static_cast<int>(asset->sprites.size())) return asset->sprites[index];
    // Labels are drawn every frame: a missing sprite is reported once, not per frame.
    static std::mutex lock;
    static std::set<std::pair<const SpriteAsset*, int>> reported;
    std::lock_guard guard(lock);
    if (reported.emplace(asset, index).second)
        Debug::LogWarning(Format("SpriteAsset: '{0}' has no sprite {1}; a label's <sprite={1}> draws nothing",
                                 asset ? asset->name : std::string("(none)"), index));
    return nullptr;
}

}  // namespace Engine
