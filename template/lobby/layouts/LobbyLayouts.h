#pragma once

#include <memory>

namespace Engine {
class GameObject;
class SkeletonData;
class Transform;
}  // namespace Engine

// The lobby as authored: the milestone template, the mascot's and the markers' skeletons, the
// top bar shared with the template shop, the update popup and the lobby canvas itself.
namespace LobbyLayouts {

inline constexpr const char* MILESTONE = "Prefabs/Lobby/Milestone";
inline constexpr const char* UPDATE_POPUP = "Prefabs/Lobby/UpdatePopup";
// Seconds into "jump" at which the mascot leaves and lands: the 0.7 s move fits between them.
inline constexpr float JUMP_START_TIME = 0.15f;
inline constexpr float JUMP_END_TIME = 0.9f;
inline constexpr float JUMP_LENGTH = 1.1f;

std::shared_ptr<const Engine::SkeletonData> MascotSkeleton();
std::shared_ptr<const Engine::SkeletonData> MarkerSkeleton();

// Templates and the lobby finder of the popup stack; safe to call again.
void Register();
// The top bar: gold counter and back-to-lobby button, at the top of `parent`.
Engine::GameObject* BuildTopBar(Engine::Transform* parent);
// The lobby canvas with its MainMenu, in the active scene.
Engine::GameObject* BuildLobby();

}  // namespace LobbyLayouts
