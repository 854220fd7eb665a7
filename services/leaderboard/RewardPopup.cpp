/*
 * Grants the gifts configured for a place and plays their appearance. Show turns the canvas on and
 * calls LoadData, then from the next frame hides the lines, the claim text and the light and
 * brings them in one after another. The gifts are added and saved before the first wait, so
 * closing the popup during the animation does not lose them.
 */
#include "services/leaderboard/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITweens.h"
#include "framework/buttons/SimpleButton.h"
#include "services/leaderboard/LeaderboardItemSO.h"
#include "services/leaderboard/LeaderboardRewardItem.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/InventoryMgr.h"

namespace {

// Distance between the centres of neighbouring lines.
constexpr float kLineWidth = 240;

// Grows from the current scale, so callers set it to zero first. OutBack swings a little past full
// size before settling.
void PopIn(Engine::GameObject* go) {
    Engine::Anim::Scale(go, Engine::Vector3::One(), 0.25f).SetEase(Engine::Ease::OutBack);
}

}  // namespace

void RewardPopup::Awake() {
    if (auto* close = closeButton.Get()) close->onClick.AddPersistentListener([this] { Close(); }, this);
}

// Loading also grants: a second call for the same place adds its gifts again.
void RewardPopup::LoadData(const PopupInfo& info) {
    rank = info.Get<int>(GameConst::POPUP_INFO);
    // Lines from an earlier load would otherwise stay in the panel under the new ones.
    for (const auto& line : rewardList)
        if (line) Engine::Object::Destroy(line->gameObject());
    rewardList.clear();
    const LeaderboardItemConfig* config =
        leaderboardItemSO ? leaderboardItemSO->GetItemConfig(rank) : nullptr;
    // A place without gifts leaves the popup empty and the inventory neither changed nor saved.
    if (!config || config->giftList.empty()) return;
    Engine::Transform* panel = itemsPanel.Get();
    const size_t count = config->giftList.size();
    for (size_t i = 0; i < count; ++i) {
        const LeaderboardGift& gift = config->giftList[i];
        Engine::GameObject* made = panel && lineTemplate ? Engine::Instantiate(lineTemplate, panel) : nullptr;
        if (auto* line = made ? made->GetComponent<LeaderboardRewardItem>() : nullptr) {
            line->LoadData(gift);
            // Centres the row of lines on the panel: three gifts lie at -240, 0 and 240, two at
            // -120 and 120.
            if (Engine::RectTransform* rect = Engine::UI::Rect(made))
                rect->SetAnchoredPosition(
                    {(static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * kLineWidth, 0});
            rewardList.push_back(line);
        }
        // Outside the line's check, so a gift is granted even if its line could not be made.
        // Saving waits until the loop is done, for one write in all.
        InventoryMgr::Instance()->AddItemWithoutSave(gift.itemId, gift.amount);
    }
    InventoryMgr::Instance()->SaveData();
}

Engine::Routine RewardPopup::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    return Show(this, std::move(info));
}

Engine::Routine RewardPopup::Show(Engine::Ref<RewardPopup> self, std::shared_ptr<const PopupInfo> info) {
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(true);
    // Without its place the popup has nothing to show: the bag's missing-key error ends the push.
    self->LoadData(info ? *info : PopupInfo());
    co_await Engine::NextFrame{};
    if (!self) co_return;
    // A copy, because LoadData can clear rewardList during the waits below. A line destroyed by
    // then tests as null and is skipped.
    std::vector<Engine::Ref<LeaderboardRewardItem>> lines = self->rewardList;
    for (const auto& line : lines)
        if (line) line->transform()->SetLocalScale(Engine::Vector3::Zero());
    if (Engine::Label* claim = self->claimText.Get())
        claim->transform()->SetLocalScale(Engine::Vector3::Zero());
    if (Engine::Image* light = self->lightImage.Get()) light->SetAlpha(0);
    // Line i pops in i x 0.1 s after the one before it started.
    for (size_t i = 0; i < lines.size(); ++i) {
        // The waits add up: three lines start at 0, 0.1 and 0.3 s.
        if (i > 0) co_await Engine::WaitForSeconds{static_cast<float>(i) * LINE_STEP};
        if (!self) co_return;
        if (lines[i]) PopIn(lines[i]->gameObject());
    }
    if (Engine::Image* light = self->lightImage.Get())
        Engine::Anim::Descriptor(Engine::UITweens::GraphicAlpha(light, 1, 0.25f))
            .SetEase(Engine::Ease::Linear);
    co_await Engine::WaitForSeconds{0.25f};
    if (!self) co_return;
    if (Engine::Label* claim = self->claimText.Get()) PopIn(claim->gameObject());
}
