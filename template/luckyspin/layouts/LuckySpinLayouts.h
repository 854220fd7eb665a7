#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The lucky wheel's popup layout, registered as the popup template at GameConst::Popup::LUCKY_SPIN.
namespace LuckySpinLayouts {

// Safe to call again.
void Register();

Engine::GameObject* BuildLuckySpinPopup(Engine::Transform* parent);

}  // namespace LuckySpinLayouts
