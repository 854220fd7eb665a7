/*
 * Registers a full-screen layer that is invisible but catches touches: its image has zero alpha
 * and, unlike the background pictures, is left as a raycast target. Without that image, touches
 * would go through to the screens below.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/play/BlockBox.h"

namespace Ostrel::Box::Layout {

void RegisterBlockBox() {
    Vantix::Features::RegisterBoxTemplate<BlockBox>([](Engine::Transform* parent) {
        Engine::Canvas* canvas = BoxRoot("BlockBox", parent);
        auto* box = canvas->gameObject()->AddComponent<BlockBox>();
        box->canvas = canvas;
        box->orderInLayer = 40;
        Engine::Image* catcher =
            Engine::UI::NewImage("Catcher", canvas->transform(), {1080, 1920}, Engine::Color(0, 0, 0, 0));
        Engine::UI::Fill(catcher->gameObject());
        return canvas->gameObject();
    });
}

}  // namespace Ostrel::Box::Layout
