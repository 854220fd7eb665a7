#pragma once

#include <memory>

namespace Engine {
class Sprite;
}

namespace Ostrel::Core {

// The pen as the level draws it: the same picture with its pivot on the pen's point, so the
// point, not the middle of the picture, sits on the stroke's end. Every pen picture puts its
// point at the same place of its square (tools/make_catalogue.py draws them so); the shop's cards
// and other UI draw the picture into their rectangles and never read the pivot.
std::shared_ptr<Engine::Sprite> PenPicture(const std::shared_ptr<Engine::Sprite>& art);

}  // namespace Ostrel::Core
