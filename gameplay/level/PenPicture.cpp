#include "gameplay/level/PenPicture.h"

#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"

namespace Ostrel::Core {
namespace {

// The point at (11.76, 116.24) of the 128 px square, from the lower-left corner.
constexpr Engine::Vector2 kPoint{11.76f / 128.0f, 11.76f / 128.0f};

}  // namespace

std::shared_ptr<Engine::Sprite> PenPicture(const std::shared_ptr<Engine::Sprite>& art) {
    if (!art) return nullptr;
    auto pen = std::make_shared<Engine::Sprite>(*art);
    pen->pivot = kPoint;
    return pen;
}

}  // namespace Ostrel::Core
