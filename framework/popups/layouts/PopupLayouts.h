#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The template popups' layouts, registered as templates under their resource paths, and the
// overlay and toast that template scenes place.
namespace PopupLayouts {

inline constexpr const char* MESSAGE_POPUP = "Prefabs/Lobby/MessagePopup";
inline constexpr const char* TOAST = "Prefabs/Common/Toast";
inline constexpr const char* SCENE_TRANSITION = "Prefabs/Common/SceneTransition";

// Registers every template here and the "UI" sorting layer, above the game's screens. Safe to
// call again.
void Register();

Engine::GameObject* BuildMessagePopup(Engine::Transform* parent);
Engine::GameObject* BuildNoticePopup(Engine::Transform* parent);
Engine::GameObject* BuildToast(Engine::Transform* parent);
Engine::GameObject* BuildSceneTransition(Engine::Transform* parent);

}  // namespace PopupLayouts
