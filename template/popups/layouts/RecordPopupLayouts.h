#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The layouts of the template's reward, settings and notification popups, registered as popup
// templates under their resource paths, and the reward popup's row.
namespace RecordPopupLayouts {

inline constexpr const char* REWARD_ITEM = "Prefabs/Inventory/RewardItem";

// Safe to call again.
void Register();

Engine::GameObject* BuildRewardPopup(Engine::Transform* parent);
Engine::GameObject* BuildRewardItem(Engine::Transform* parent);
Engine::GameObject* BuildPopupSetting(Engine::Transform* parent);
Engine::GameObject* BuildPopupNotificationText(Engine::Transform* parent);

}  // namespace RecordPopupLayouts
