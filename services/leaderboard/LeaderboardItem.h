#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/leaderboard/LeaderboadType.h"
#include "services/leaderboard/LeaderboardItemData.h"

namespace Engine {
class Image;
class Label;
class Sprite;
class Transform;
}  // namespace Engine
class LeaderboardItemSO;

// One row of the leaderboard list, and the player's own row under it: place, name, id, score,
// avatar in its frame and the country's flag.
class LeaderboardItem : public Engine::Behaviour {
public:
    static constexpr int MAX_NAME_LENGTH = 13;
    static constexpr float ROW_HEIGHT = 153;

    Engine::Ref<Engine::Image> bgItem;
    Engine::Ref<Engine::Image> rankImage;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::Image> countryImage;
    Engine::Ref<Engine::Label> rankText;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> idText;
    Engine::Ref<Engine::Label> scoreText;
    std::shared_ptr<const LeaderboardItemSO> leaderboardItemSO;
    std::shared_ptr<Engine::Sprite> normalBg;
    std::shared_ptr<Engine::Sprite> myItemBg;
    // Shown in an avatar's place on rows that carry none (the weekly board's).
    std::shared_ptr<Engine::Sprite> noAvatar;
    Engine::Ref<Engine::Transform> container;
    Engine::Color nameColor, idColor, myNameColor, myIdColor, scoreColor;
    LeaderboardItemData data;

    void LoadData(const LeaderboardItemData& row, LeaderboadType type);
    void LoadMetaData(const LeaderboardItemData& row);
    void ResetBeforeAppear();
    void RunEffectAppear(float delay);

    // The name as a row shows it: up to its first '#', cut to 11 characters and "..." when
    // longer than MAX_NAME_LENGTH.
    static std::string ShownName(const std::string& playerName);
    // "ID:" and the first 10 characters of the id.
    static std::string ShownId(const std::string& playerId);
};
