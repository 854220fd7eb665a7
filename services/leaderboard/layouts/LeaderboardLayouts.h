#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The layouts of the leaderboard's three popups, its row and its reward line, registered under
// their resource paths.
namespace LeaderboardLayouts {

inline constexpr const char* ITEM = "Leaderboards/Prefabs/LeaderboardItem";
inline constexpr const char* REWARD_ITEM = "Leaderboards/Prefabs/LeaderboardRewardItem";
inline constexpr const char* ITEM_IMAGES = "data/Leaderboards/RewardItemImages";

// Safe to call again.
void Register();

Engine::GameObject* BuildLeaderboardsUI(Engine::Transform* parent);
Engine::GameObject* BuildLeaderboardItem(Engine::Transform* parent);
Engine::GameObject* BuildEnterPlayerNamePopup(Engine::Transform* parent);
Engine::GameObject* BuildRewardPopup(Engine::Transform* parent);
Engine::GameObject* BuildRewardItem(Engine::Transform* parent);

}  // namespace LeaderboardLayouts
