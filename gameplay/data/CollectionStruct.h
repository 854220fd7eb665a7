#pragma once

#include <memory>

namespace Engine {
class Sprite;
}

namespace Ostrel::OStruct {

// One collection card: the special level's 1-based list position and its picture.
struct CollectionStruct {
    int level = 0;
    std::shared_ptr<Engine::Sprite> sprite;
};

}  // namespace Ostrel::OStruct
