#include "app/scenes/SceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace Ostrel::App {

Engine::GameObject* BuildFakeLoading() {
    Engine::Canvas* canvas = Engine::UI::NewCanvas("FakeLoading", 90);
    Engine::Image* cover = Engine::UI::NewImage("Cover", canvas->transform(), {1080, 1920}, Engine::Color::White(),
                                                Engine::Sprite::Load("sprites/ui/cover"));
    Engine::UI::Fill(cover->gameObject());
    return canvas->gameObject();
}

}  // namespace Ostrel::App
