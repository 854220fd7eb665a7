#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

struct SkeletonEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue{};
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;  // in time order
};

// What the skeleton looks like in one skin: a sprite, and optionally another one per animation
// (a gift closed while idle, open while opening).
struct SkeletonSkin {
    std::string name;
    std::shared_ptr<Sprite> sprite;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> animationSprites;

    std::shared_ptr<Sprite> SpriteFor(std::string_view animation) const;
};

// The shared description of a skeletal graphic as the game uses it: named animations with their
// lengths and events, and skins. Built in code by the content layer.
class SkeletonData {
public:
    std::vector<SkeletonAnimationData> animations;
    std::vector<SkeletonSkin> skins;
    std::string defaultSkin;  // the first skin when empty

    SkeletonAnimationData& AddAnimation(std::string name, float duration);
    SkeletonSkin& AddSkin(std::string name, std::shared_ptr<Sprite> sprite);
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    const SkeletonSkin* FindSkin(std::string_view name) const;
};

}  // namespace Engine
