#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

namespace Ostrel::Core {

// The shared materials that level files name (the outline's and the dots'). Shared on purpose:
// a fade or colour given to one lasts into the next level until it is set again.
class LevelMaterials {
public:
    // The material under the name, made (white, untextured) on first use. Empty name: null.
    static std::shared_ptr<Engine::Material> Get(std::string_view name);
    // Puts a ready material under a name (the game's own material assets).
    static void Set(std::string_view name, std::shared_ptr<Engine::Material> material);
};

}  // namespace Ostrel::Core
