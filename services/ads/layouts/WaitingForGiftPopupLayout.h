#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavoro::AdLayouts {

// Registers the waiting popup at its template path.
void RegisterWaitingForGiftPopup();
Engine::GameObject* BuildWaitingForGiftPopup(Engine::Transform* parent);

}  // namespace Tavoro::AdLayouts
