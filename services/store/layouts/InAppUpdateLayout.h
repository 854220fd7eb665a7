#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavoro::StoreLayouts {

// Registers the update prompt at the template path the update check loads it by.
void RegisterInAppUpdatePopup();
Engine::GameObject* BuildInAppUpdatePopup(Engine::Transform* parent);

}  // namespace Tavoro::StoreLayouts
