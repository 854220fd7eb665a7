/*
 * Registers the templates of BackgroundBox and BgTutorialBox, full-screen pictures that share one
 * builder and differ in box type and object name. Each registration hands over a function that
 * makes the objects once it is called with a parent.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/BgTutorialBox.h"

namespace Ostrel::Box::Layout {
namespace {

// Far behind the world on the scene camera; the world's renderers sort from 0 up.
constexpr int kBehindWorld = -100;
constexpr float kFar = 500.0f;

// Box needs each member assigned below, from canvas to background; a type that lacks one does not
// compile.
template <typename Box>
Engine::GameObject* BuildBackground(const char* name, Engine::Transform* parent,
                                    const std::shared_ptr<const Data::ItemShopData>& shop) {
    Engine::Canvas* canvas = BoxRoot(name, parent);
    auto* box = canvas->gameObject()->template AddComponent<Box>();
    box->canvas = canvas;
    box->orderInLayer = kBehindWorld;
    box->screenSpaceCamera = true;
    box->planeDistance = kFar;
    box->shopData = shop;
    Engine::Image* image = Engine::UI::NewImage("Background", canvas->transform(), {1080, 1920});
    Engine::UI::Fill(image->gameObject());
    // A full-screen raycast target could catch touches meant for the world, though it is drawn
    // behind it.
    image->raycastTarget = false;
    box->background = image;
    return canvas->gameObject();
}

}  // namespace

// The lambda holds its own share of the catalogue, which therefore lives at least as long as the
// lambda.
void RegisterBackgroundBox(std::shared_ptr<const Data::ItemShopData> shop) {
    Vantix::Features::RegisterBoxTemplate<BackgroundBox>([shop](Engine::Transform* parent) {
        return BuildBackground<BackgroundBox>("BackgroundBox", parent, shop);
    });
}

void RegisterBgTutorialBox(std::shared_ptr<const Data::ItemShopData> shop) {
    Vantix::Features::RegisterBoxTemplate<BgTutorialBox>([shop](Engine::Transform* parent) {
        return BuildBackground<BgTutorialBox>("BgTutorialBox", parent, shop);
    });
}

}  // namespace Ostrel::Box::Layout
