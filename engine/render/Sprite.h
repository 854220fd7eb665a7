#pragma once

#include <memory>
#include <string>

#include "engine/render/Vector2.h"

namespace Engine {

// An image by resource path, with its size in pixels, pivot (0..1) and pixels per world unit.
// Pixels live in the backend; headless loads keep the size only.
class Sprite {
public:
    std::string name;
    std::string path;  // resource path it was loaded from
    float width = 0;   // pixels
    float height = 0;  // pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    // The backend's decoded image, or null (headless without a raster).
    std::shared_ptr<void> backendImage;
};

}  // namespace Engine
