#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// An image by resource path, with its size in pixels, pivot (0..1) and pixels per world unit.
// Pixels live in the texture and are decoded only when drawn; headless loads keep the size only.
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

    std::shared_ptr<Texture> texture;
    // The part of the texture this sprite shows, in texture pixels from its top-left corner.
    Rect textureRect;

    // Loads "sprites/..." (an .svg or .png under the assets folder, any case) once and caches it:
    // the same path gives the same sprite. Null and one log line when the file is missing or bad.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // As Load, but a missing file still gives a sprite that names the path (no pixels), so data
    // that refers to it keeps its reference; the failed load is logged by Load.
    static std::shared_ptr<Sprite> LoadOrNamed(std::string_view path);
    // A sprite showing the whole texture (or `rect` of it).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                          Vector2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit);
    // Whether loads decode pixels at once (a window draws everything soon) or wait for the first draw.
    static void SetDecodeOnLoad(bool decode);
    static void ClearCache();
};

}  // namespace Engine
