#pragma once

#include <functional>

namespace Engine {

class Camera;
class DrawContext;
class DrawList;

// Builds the frame's draw list from the world: one pass per camera in depth order holding the
// renderers that camera sees and the items of every source, then a screen-space overlay pass
// (camera null) for sources alone. Items are sorted within each pass.
class RenderPipeline {
public:
    static void Build(DrawList& list, int targetWidth, int targetHeight);

    // A producer of draw items that is not a Renderer (UI canvases): called once per camera pass
    // and once for the overlay pass, in registration order. Returns a token for RemoveSource.
    using Source = std::function<void(DrawContext&)>;
    static int AddSource(Source source);
    static void RemoveSource(int token);

    // Told after each camera's pass has been built, with that camera. Returns a token for
    // RemoveEndCameraRendering.
    static int AddEndCameraRendering(std::function<void(Camera*)> listener);
    static void RemoveEndCameraRendering(int token);
};

}  // namespace Engine
