#pragma once

namespace Ostrel::App {

// The build-index table of the game's scenes.
class SceneTable {
public:
    static void Register();
};

}  // namespace Ostrel::App
