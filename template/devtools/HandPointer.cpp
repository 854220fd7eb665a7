/*
 * Moves a hand image to the latest pointer position and hides it when the pointer rests. Presses
 * and releases both go through Pass, which plays the burst and click sound, then raycasts and
 * hands the event to the graphic just beneath this object. Whatever takes a press is remembered in
 * pressed_ until the release, which empties the list. Each burst also starts a routine that
 * switches the effect off once its particles have stopped.
 */
#include "template/devtools/HandPointer.h"

#include <algorithm>

#include "engine/backend/Input.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SendMessage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"
#include "framework/audio/AudioManager.h"

namespace {

bool AnyAlive(Engine::ParticleSystem* root) {
    for (Engine::ParticleSystem* p :
         root->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (!p->isStopped()) return true;
    return false;
}

}  // namespace

void HandPointer::Start() {
    gameObject()->SetActive(false);
}

void HandPointer::Update() {
    const auto& events = Engine::Input::PointerEvents();
    // The last event of the frame wins; a frame without events keeps the old position, so the idle
    // time goes on growing.
    if (!events.empty()) pointer_ = events.back().position;
    const Engine::Vector3 position{pointer_.x, pointer_.y, 0};
    Engine::RectTransform* hand = handImage.Get();
    // Squared lengths are compared, so 1e-10 means a move shorter than 0.00001 units counts as
    // standing still.
    if ((position - lastPosition).SqrMagnitude() < 1e-10f) {
        idleTime += Engine::Time::DeltaTime();
        if (idleTime > kIdleHide && hand && hand->gameObject()->activeSelf())
            hand->gameObject()->SetActive(false);
        return;
    }
    if (hand && !hand->gameObject()->activeSelf()) hand->gameObject()->SetActive(true);
    lastPosition = position;
    PlaceHand(pointer_);
    idleTime = 0;
}

// Converts a screen point into the canvas's own space. Without a canvas it returns false and
// leaves the output untouched. An overlay canvas takes the screen point as a world point directly;
// another mode with a valid camera goes through that camera at the root canvas's depth.
bool HandPointer::LocalPoint(Engine::Vector2 screen, Engine::Vector2& local) const {
    Engine::Canvas* c = canvas.Get();
    if (!c) return false;
    Engine::Canvas* root = c->rootCanvas();
    Engine::Vector3 world{screen.x, screen.y, 0};
    if (root->renderMode != Engine::RenderMode::ScreenSpaceOverlay &&
        Engine::UICamera::Valid(root->worldCamera.Get()))
        world =
            Engine::UICamera::ScreenToWorld(root->worldCamera.Get(), screen, root->transform()->position().z);
    const Engine::Vector3 l = c->transform()->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

void HandPointer::PlaceHand(Engine::Vector2 screen) {
    Engine::Vector2 local;
    // The point is in the canvas's space but is set as the hand's local position, so the hand's
    // parent has to share the canvas's origin, rotation and scale.
    if (Engine::RectTransform* hand = handImage.Get(); hand && LocalPoint(screen, local))
        hand->SetLocalPosition({local.x, local.y, 0});
}

void HandPointer::OnPointerMove(Engine::PointerEventData& data) {
    Engine::Debug::Log("OnPointerMove");
    PlaceHand(data.position);
}

void HandPointer::BeginDrag(Engine::PointerEventData& data) {
    Engine::Debug::Log("BeginDrag");
    Engine::Vector2 local;
    LocalPoint(data.position, local);
}

void HandPointer::PointerEnter(Engine::PointerEventData& data) {
    Engine::Debug::Log("PointerEnter");
    // Starts at the parent, so this object's own components are not asked to handle the message.
    Engine::Transform* parent = transform()->parent();
    Engine::SendMessageUpwards(parent ? parent->gameObject() : nullptr, "OnEnter", &data,
                               Engine::SendMessageOptions::DontRequireReceiver);
}

void HandPointer::OnPointerUp(Engine::PointerEventData& data) {
    Engine::Debug::Log("OnPointerUp");
    Pass(data, false);
}

void HandPointer::OnPointerDown(Engine::PointerEventData& data) {
    Engine::Debug::Log("OnPointerDown");
    Pass(data, true);
}

void HandPointer::Pass(Engine::PointerEventData& data, bool down) {
    if (Engine::ParticleSystem* efx = clickEfx.Get()) {
        // CheckIfAlive deactivates the effect's object after a burst, so it has to be active again
        // before Play.
        efx->gameObject()->SetActive(true);
        efx->Play();
        StartCoroutine(CheckIfAlive());
    }
    AudioManager::OnClickSound();
    // Without a canvas above it nothing is handed on, but the burst and the sound have already
    // played.
    if (!gameObject()->GetComponentInParent<Engine::Canvas>()) return;
    using Engine::EventSystem;
    if (!down) {
        // What took the press hears its release first, as from the screen, so a pressed button
        // does not stay pressed.
        std::vector<Engine::Ref<Engine::GameObject>> pressed = std::move(pressed_);
        pressed_.clear();
        for (const auto& ref : pressed)
            if (Engine::GameObject* go = ref.Get())
                EventSystem::Hand(go, EventSystem::Handed::PointerUp, data);
    }
    const std::vector<Engine::Graphic*> hits = EventSystem::RaycastAll(data.position);
    auto self = std::find_if(hits.begin(), hits.end(),
                             [this](Engine::Graphic* g) { return g->gameObject() == gameObject(); });
    // The target is the hit right after this object: for hits A, self, B, C it is B. If this
    // object is not hit, or is last, there is nothing to hand on to.
    if (self == hits.end() || self + 1 == hits.end()) return;
    // As a press of the screen would: the topmost element beneath takes it, or nothing does.
    // Handing it to every hit would also press what the button covers, such as the draw field.
    const auto kind = down ? EventSystem::Handed::PointerDown : EventSystem::Handed::Click;
    Engine::GameObject* owner = EventSystem::Hand((*(self + 1))->gameObject(), kind, data);
    // Only a press is recorded, and under the object that took it, which may differ from the one
    // hit.
    if (down && owner) pressed_.emplace_back(owner);
}

// Polls every half second, so the effect can stay active briefly after its particles end: a burst
// over at 1.2 s is switched off at about 1.5 s. The reference is read again after each wait
// because the effect may be destroyed meanwhile.
Engine::Routine HandPointer::CheckIfAlive() {
    while (clickEfx) {
        co_await Engine::WaitForSeconds{kAliveCheck};
        Engine::ParticleSystem* efx = clickEfx.Get();
        if (!efx) co_return;
        if (!AnyAlive(efx)) {
            efx->gameObject()->SetActive(false);
            co_return;
        }
    }
}
