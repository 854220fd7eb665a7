#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

// The reward box, its row, the icon bursts and their manager, registered as templates.
namespace RewardLayouts {

inline constexpr const char* ITEM_ROW = "Prefabs/Reward/ItemInRewardBox";
inline constexpr const char* ICON_PARTICLE = "Prefabs/Reward/IconParticle";
inline constexpr const char* ICON_ELEMENT = "Prefabs/Reward/IconElement";
inline constexpr const char* ICON_PARTICLE_MANAGER = "Prefabs/Reward/IconParticleManager";

// The currency sprites the bursts and the sources show.
std::shared_ptr<Engine::Sprite> Icon(const char* name);

// Registers every template here ("Feature Boxs/RewardBox" among them). Safe to call again.
void Register();

Engine::GameObject* BuildRewardBox(Engine::Transform* parent);
Engine::GameObject* BuildItemRow(Engine::Transform* parent);
Engine::GameObject* BuildIconParticle(Engine::Transform* parent);
Engine::GameObject* BuildIconElement(Engine::Transform* parent);
// An overlay over every screen carrying the manager, its content and the sprite of each type.
Engine::GameObject* BuildIconParticleManager(Engine::Transform* parent);

}  // namespace RewardLayouts
