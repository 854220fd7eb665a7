#include "framework/FeatureBox.h"

#include "engine/ui/Canvas.h"

// The camera and the panel animation come from other layers' branches; until they are in the
// tree a camera canvas finds no main camera and a box plays no close animation.
#if __has_include("engine/render/Camera.h")
#include "engine/render/Camera.h"
#define OSTREL_HAS_CAMERA 1
#endif
#if __has_include("framework/UIPanelAnimation.h")
#include "framework/UIPanelAnimation.h"
#define OSTREL_HAS_PANEL_ANIMATION 1
#endif

namespace Vantix::Features {
namespace {

Engine::Ref<Engine::Camera> MainCamera() {
#ifdef OSTREL_HAS_CAMERA
    return Engine::Camera::main();
#else
    return nullptr;
#endif
}

}  // namespace

void FeatureBox<>::OnAwake() {
    if (!canvas) {
        Engine::Debug::LogWarning(Engine::Format("FeatureBox: '{0}' has no canvas", gameObject()->name));
        return;
    }
    if (screenSpaceCamera) {
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = MainCamera();
        canvas->planeDistance = planeDistance;
    } else {
        canvas->renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    }
    canvas->sortingOrder = orderInLayer;
    canvas->UpdateLayout();
}

void FeatureBox<>::Close() {
    Systems::ThePool::Despawn(gameObject());
}

void FeatureBox<>::CloseAnimation() {
    if (!hasAnimation || !UIAnimation) return;
#ifdef OSTREL_HAS_PANEL_ANIMATION
    UIAnimation->CloseAnimation();
#endif
}

void FeatureBox<>::SetCamera(Engine::Ref<Engine::Camera> camera) {
    if (!screenSpaceCamera || !canvas) return;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->UpdateLayout();
}

void FeatureBox<>::ChangeSortOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

}  // namespace Vantix::Features
