#include "framework/rewards/IconParticleManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/pool/ThePool.h"
#include "framework/rewards/IconParticle.h"

namespace Vantix {

void IconParticleManager::Awake() {
    if (!SceneInstance<IconParticleManager>::Claim(this, true)) return;
    for (const auto& pair : matching) matchDict[pair.Key] = pair.Value;
}

Others::IconParticle* IconParticleManager::TakeBurst(Engine::RectTransform* from) {
    Engine::RectTransform* content = contentTransform.Get();
    if (!from || !content) return nullptr;
    auto* burst = Systems::ThePool::Spawn<Others::IconParticle>(economicTemplate);
    if (!burst) return nullptr;
    burst->transform()->SetParent(content, false);
    burst->transform()->SetLocalScale(Engine::Vector3::One());
    return burst;
}

void IconParticleManager::PlayIconFromAToB(Engine::RectTransform* from, Engine::RectTransform* to,
                                           float startScale, Customs::TypeIconParticle typeIcon,
                                           int emitCount) {
    auto it = matchDict.find(typeIcon);
    if (it == matchDict.end() || !to) return;
    Others::IconParticle* burst = TakeBurst(from);
    if (!burst) return;
    Engine::Vector2 a = SwitchToRectTransform(from, contentTransform.Get());
    Engine::Vector2 b = SwitchToRectTransform(to, contentTransform.Get());
    burst->thisRect->SetAnchoredPosition(a);
    burst->Init(startScale, emitCount, it->second, b - a);
}

void IconParticleManager::PlayIconIdle(Engine::RectTransform* from, Customs::TypeIconParticle typeIcon,
                                       int emitCount) {
    auto it = matchDict.find(typeIcon);
    if (it == matchDict.end()) return;
    Others::IconParticle* burst = TakeBurst(from);
    if (!burst) return;
    burst->thisRect->SetAnchoredPosition(SwitchToRectTransform(from, contentTransform.Get()));
    burst->Init(emitCount, it->second);
}

namespace {
// The pivot's place measured from the rectangle's lower-left corner, in the rectangle's space.
Engine::Vector2 PivotOffset(const Engine::RectTransform* r) {
    Engine::UIRect rect = r->rect();
    return {rect.width * r->pivot().x + rect.x, rect.height * r->pivot().y + rect.y};
}
}  // namespace

// Overlay canvases stand in screen pixels, so a world position is its own screen point once the
// canvases are placed for the screen (a box spawned this frame may not be yet), as the event
// system places them before it hit-tests.
Engine::Vector2 IconParticleManager::SwitchToRectTransform(Engine::RectTransform* from,
                                                           Engine::RectTransform* to) {
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 world = from->position();
    Engine::Vector2 screen = Engine::Vector2(world.x, world.y) + PivotOffset(from);
    Engine::Vector3 local = to->InverseTransformPoint({screen.x, screen.y, to->position().z});
    return Engine::Vector2(local.x, local.y) + to->anchoredPosition() - PivotOffset(to);
}

}  // namespace Vantix
