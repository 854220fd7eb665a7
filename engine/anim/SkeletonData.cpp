/*
 * Stores the animations and skins of a skeleton and finds them by name in a linear search, where
 * the first of equal names wins.
 */
#include "engine/anim/SkeletonData.h"

namespace Engine {

std::shared_ptr<Sprite> SkeletonSkin::SpriteFor(std::string_view animation) const {
    auto it = animationSprites.find(animation);
    // An animation without an entry falls back to the skin's plain sprite.
    return it != animationSprites.end() ? it->second : sprite;
}

SkeletonAnimationData& SkeletonData::AddAnimation(std::string name, float duration) {
    // A negative length is stored as 0. The returned reference holds until the next AddAnimation.
    animations.push_back({std::move(name), duration > 0 ? duration : 0, {}});
    return animations.back();
}

SkeletonSkin& SkeletonData::AddSkin(std::string name, std::shared_ptr<Sprite> sprite) {
    skins.push_back({std::move(name), std::move(sprite), {}});
    return skins.back();
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace Engine
