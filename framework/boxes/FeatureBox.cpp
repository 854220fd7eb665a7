/*
 * Applies a box's stored settings to its canvas on waking and carries out later requests to close,
 * animate or re-sort it. Close gives the object back to the pool instead of destroying it, so the
 * same box can be spawned again.
 */
#include "framework/boxes/FeatureBox.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/boxes/UIPanelAnimation.h"

namespace Vantix::Features {
namespace {

Engine::Ref<Engine::Camera> MainCamera() {
    return Engine::Camera::main();
}

}  // namespace

void FeatureBox<>::OnAwake() {
    if (!canvas) {
        // A box without a canvas still works as an object; the methods below test the canvas
        // again.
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
    // Runs last, once mode, camera and order are all set, so the layout is computed from the final
    // values.
    canvas->UpdateLayout();
}

void FeatureBox<>::Close() {
    Systems::ThePool::Despawn(gameObject());
}

void FeatureBox<>::CloseAnimation() {
    if (!hasAnimation || !UIAnimation) return;
    UIAnimation->CloseAnimation();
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
