#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace Vantix {

namespace Systems {
// Whether the read-out keeps one colour or colours itself by the frame rate.
enum class OptionColor { Color = 0, PerformanceView = 1 };
}  // namespace Systems

// The framework's frame-time read-out in the top left corner, over everything else, kept across
// scene loads: "11.1 ms (90 fps)" and the active scene's name below it.
class FPSDisplay : public Engine::Behaviour {
public:
    Systems::OptionColor option = Systems::OptionColor::Color;
    Engine::Color GoodPerformance{0, 1, 0, 1};
    Engine::Color AvgPerformance{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    Engine::Color BadPerformance{1, 0, 0, 1};
    Engine::Color _color{1, 1, 1, 1};
    float sizeScale = 1.0f;
    float deltaTime = 0;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The two lines as drawn this frame.
    Engine::Label* TimeLine() const { return timeLine_.Get(); }
    Engine::Label* SceneLine() const { return sceneLine_.Get(); }

private:
    Engine::Color TextColor() const;
    Engine::Ref<Engine::Label> timeLine_;
    Engine::Ref<Engine::Label> sceneLine_;
};

}  // namespace Vantix
