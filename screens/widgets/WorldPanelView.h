#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Transform;
class UIPolyline;
}  // namespace Engine

namespace Ostrel::Box {

// Shows world objects on a screen's panel. Overlay screens draw over the whole world, so what
// they show stands off camera and this element redraws its lines and sprites, every frame,
// as canvas lines and images around the element's centre.
class WorldPanelView : public Engine::Behaviour {
public:
    // The root of what is shown, asked each frame (it may be made after this element).
    std::function<Engine::Transform*()> source;
    // Reference pixels per world unit of the figure.
    float pixelsPerUnit = 150.0f;

    void LateUpdate() override;

private:
    std::vector<Engine::Ref<Engine::UIPolyline>> lines_;
    std::vector<Engine::Ref<Engine::Image>> sprites_;
};

}  // namespace Ostrel::Box
