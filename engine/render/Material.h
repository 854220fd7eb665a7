/*
 * Holds the tint, sprite and texture placement that renderers read while building their triangles,
 * along with float settings kept by name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A shared render material: every renderer that holds it sees its changes.
class Material {
public:
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Sprite> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    // The transparent std::less<> lets GetFloat search with a string_view without building a
    // std::string.
    std::map<std::string, float, std::less<>> floats;

    float GetFloat(std::string_view key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(std::string_view key, float v) { floats.insert_or_assign(std::string(key), v); }
};

}  // namespace Engine
