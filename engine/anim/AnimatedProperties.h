#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// Float properties that clips may key besides the transform and the active switch: renderer and
// UI colour or alpha, registered by the layers that own those components ("SpriteRenderer.color.a").
// Register explicitly at start-up; the registry outlives World::Reset.
class AnimatedProperties {
public:
    using Setter = std::function<void(GameObject& target, float value)>;
    static void Register(std::string name, Setter setter);
    // Null when nothing is registered under the name.
    static const Setter* Find(std::string_view name);
    static void Clear();
};

}  // namespace Engine
