#pragma once

namespace Engine {
class Canvas;
class Image;
class Label;
class Transform;
}  // namespace Engine

namespace Ostrel::Box::Layout {

// The look shared by the start-up loading scene and the loading screen between scenes: an opaque
// cover with the game's name, a "Loading" label and a bar filled from the left.
struct LoadingCover {
    Engine::Canvas* canvas = nullptr;
    Engine::Image* bar = nullptr;
    Engine::Label* label = nullptr;
};

LoadingCover BuildLoadingCover(const char* name, int sortingOrder, Engine::Transform* parent = nullptr);

}  // namespace Ostrel::Box::Layout
