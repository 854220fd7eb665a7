#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The profile popup and its avatar and frame cells, registered as templates under their resource
// paths.
namespace ProfileLayouts {

inline constexpr const char* AVATAR_ITEM = "Prefabs/Profile/AvatarItem";
inline constexpr const char* FRAME_ITEM = "Prefabs/Profile/FrameItem";

// Safe to call again.
void Register();

Engine::GameObject* BuildProfilePopup(Engine::Transform* parent);
Engine::GameObject* BuildAvatarItem(Engine::Transform* parent);
Engine::GameObject* BuildFrameItem(Engine::Transform* parent);

}  // namespace ProfileLayouts
