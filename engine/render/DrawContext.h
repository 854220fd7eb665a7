#pragma once

#include "engine/base/Matrix4x4.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Renderer;

// What a producer of draw items gets for one pass of the frame: the list to append to, the
// camera (null in the screen-space overlay pass drawn after every camera) and the mapping from
// world to target pixels.
class DrawContext {
public:
    DrawContext(DrawList& list, const Camera* camera, const Matrix4x4& worldToTarget, float pixelsPerUnit,
                Rect viewport)
        : list(list),
          camera(camera),
          worldToTarget(worldToTarget),
          pixelsPerUnit(pixelsPerUnit),
          viewport(viewport) {}

    DrawList& list;
    const Camera* camera;
    Matrix4x4 worldToTarget;  // to target pixels (top-left origin, y down); z = distance from the camera
    float pixelsPerUnit;      // target pixels per world unit
    Rect viewport;            // target pixels, top-left origin

    // The key of a renderer whose pivot is at `world`: its sorting layer and order, the pivot's
    // distance from the camera, and the next sequence number.
    SortKey KeyFor(const Renderer& renderer, Vector3 world);
    SortKey Key(int layer, int order, float depth) { return {layer, order, depth, list.NextSequence()}; }
};

}  // namespace Engine
