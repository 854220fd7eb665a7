#pragma once

#include <functional>

#include "engine/base/Color.h"

namespace Engine {
class GameObject;
}

namespace Ostrel::Core {

// The ring and dot of a point. The effect component implements this; the level template asks
// the registered installer to put one on every point whose `effect` flag is set.
class IDotEffect {
public:
    virtual ~IDotEffect() = default;
    virtual void PlayEffect() = 0;
    virtual void StopEffect() = 0;
    virtual void ClearEffect() = 0;
    virtual void ClearDot() = 0;
    virtual void SetDotColor(Engine::Color color) = 0;

    // Builds the dot under a point object and returns it (or null). Survives World::Reset, like
    // template registrations.
    using Installer = std::function<IDotEffect*(Engine::GameObject* pointObject)>;
    static void SetInstaller(Installer installer);
    static IDotEffect* Install(Engine::GameObject* pointObject);
};

}  // namespace Ostrel::Core
