#include "screens/layouts/LoadingBoxLayout.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/layouts/LoadingCover.h"
#include "screens/loading/LoadingBox.h"

namespace Ostrel::Box::Layout {
namespace {

// Above every other screen of the play scenes.
constexpr int kLoadingOrder = 90;

// The layout's binding of LoadNewScene: at the first update after the screen is shown, so the
// opener has set the scene and the time by then.
class LoadWhenShown : public Engine::Behaviour {
public:
    Engine::Ref<LoadingBox> box;
    void OnEnable() override { armed_ = true; }
    void Update() override {
        if (!armed_) return;
        armed_ = false;
        if (LoadingBox* b = box.Get()) b->LoadNewScene();
    }

private:
    bool armed_ = false;
};

}  // namespace

void RegisterLoadingBox() {
    Vantix::Features::RegisterBoxTemplate<LoadingBox>([](Engine::Transform* parent) {
        LoadingCover cover = BuildLoadingCover("LoadingBox", kLoadingOrder, parent);
        Engine::GameObject* root = cover.canvas->gameObject();
        auto* box = root->AddComponent<LoadingBox>();
        box->canvas = cover.canvas;
        box->orderInLayer = kLoadingOrder;
        box->loadingSlider = cover.bar;
        root->AddComponent<LoadWhenShown>()->box = box;
        return root;
    });
}

}  // namespace Ostrel::Box::Layout
