#pragma once

namespace Engine {

// The engine's UI check scene, added to the render test scene: a title, a half-filled bar and a
// button that changes colour and clicks when pressed.
class UITestScene {
public:
    static void Build();
};

}  // namespace Engine
