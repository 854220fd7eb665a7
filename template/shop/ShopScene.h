/*
 * Declares the scene component that holds the shop together: references to the panels, the free
 * box and the top bar, two templates to spawn from, and the effects that send coins and items
 * flying. The references start empty and are public, so whoever builds the scene must fill them
 * before an effect or routine uses them. Item cards are kept in a map that GetItem can look up by
 * id.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "template/scenes/BaseScene.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Template;
class Transform;
}  // namespace Engine
class TopBar;
namespace TemplateShop {
class ShopBox;
}

// The root of the template shop scene: the panels that pop in, the item cards by id, and the gold
// and items that fly to the top bar.
class ShopScene : public BaseScene {
public:
    static constexpr float APPEAR_TIME = 0.25f;
    static constexpr float FLY_STEP = 0.1f;

    Engine::Ref<TopBar> topBar;
    Engine::Ref<Engine::CanvasGroup> topBarGroup;
    Engine::Ref<Engine::Transform> goldPanel;
    Engine::Ref<Engine::Transform> itemPanel;
    Engine::Ref<TemplateShop::ShopBox> box;
    // Raw pointers that stay null until the builder assigns them; ShopLayouts::BuildShop takes
    // them from the resource registry.
    const Engine::Template* coinTemplate = nullptr;
    const Engine::Template* itemIconTemplate = nullptr;
    std::map<int, Engine::Ref<Engine::GameObject>> items;
    Engine::Vector3 topBarPos;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Engine::GameObject* GetItem(int itemId) const;
    void AddToListItem(Engine::GameObject* card);
    void EffectFlyGold(Engine::Transform* source, int amount);
    void MoveAction(Engine::GameObject* object, Engine::Vector3 target, float delay);
    void EffectFlyItem(Engine::Transform* source, int itemId, int amount);
    void MoveAndScaleAction(Engine::GameObject* object, Engine::Vector3 target, float delay);
    void HighlightButtonBack(float delay);
    void UpdateGold();
    void ShowFreeBoxTimeLabel();
    void ShowFreeBoxClaimImage();
    void UpdateFreeBoxTimeLabel();

private:
    // Static, with the scene passed by value as a Ref, so the routine carries its own handle
    // instead of relying on this.
    static Engine::Routine Appear(Engine::Ref<ShopScene> self);
    static Engine::Routine FlyGold(Engine::Ref<ShopScene> self, Engine::Ref<Engine::Transform> source,
                                   int amount);
    Engine::GameObject* Spawn(const Engine::Template* original, Engine::Transform* source);
};
