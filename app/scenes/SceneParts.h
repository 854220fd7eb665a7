#pragma once

namespace Engine {
class GameObject;
}

namespace Ostrel::App {

// A full-screen cover shown while a play scene starts; its controller hides it once the screens
// are up.
Engine::GameObject* BuildFakeLoading();

}  // namespace Ostrel::App
