#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Label;
class Template;
class Transform;
}  // namespace Engine
class LeaderboardItemSO;
class LeaderboardRewardItem;
namespace Vantix::Tools::UI {
class SimpleButton;
}

// Last week's reward for a top-three place ("POPUP_INFO": the place, 0 for the first): the gifts
// of the place's config are shown line by line and granted as the popup opens.
class RewardPopup : public BasePopup {
public:
    static constexpr float LINE_STEP = 0.1f;

    Engine::Ref<Engine::Transform> itemsPanel;
    Engine::Ref<Engine::Image> lightImage;
    Engine::Ref<Engine::Label> claimText;
    const Engine::Template* lineTemplate = nullptr;
    std::shared_ptr<const LeaderboardItemSO> leaderboardItemSO;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> closeButton;
    std::vector<Engine::Ref<LeaderboardRewardItem>> rewardList;
    int rank = 0;

    void Awake() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    void LoadData(const PopupInfo& info);

private:
    static Engine::Routine Show(Engine::Ref<RewardPopup> self, std::shared_ptr<const PopupInfo> info);
};
