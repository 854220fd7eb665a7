/*
 * Runs one unlock track through an end-of-level visit. OnOpen loads the passed levels and the
 * stored step, shows the count as it was one level ago and stores a reached step at once; Progress
 * animates to the current count, Reward grants the item, and NextSetup shows the following step
 * from zero. The member dataIndex stays on the step OnOpen loaded even after the stored index
 * moves on, and Reward and NextSetup rely on that.
 */
#include "screens/endlevel/ReachLevelTrack.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/messages/ThePostman.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemInShopStruct.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"
#include "screens/endlevel/LevelSkinBox.h"

namespace Ostrel::UI {
namespace {

std::string Count(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

}  // namespace

// Without data the count is 0, so OnOpen marks a stored index of 0 or more as done before it reads
// an entry.
int ReachLevelTrack::EntryCount() const {
    return reachLevelData ? static_cast<int>(reachLevelData->data.size()) : 0;
}

float ReachLevelTrack::SliderAt(int count) const {
    return minProgress + progress * static_cast<float>(count) / static_cast<float>(total);
}

void ReachLevelTrack::ShowItem(int entry) {
    if (Engine::Image* image = icon.Get()) image->sprite = ItemSprite(reachLevelData->data[entry].skinIndex);
}

void ReachLevelTrack::OnOpen() {
    currentLevel = Manager::DataManager::Get_PassLevel();
    dataIndex = StoredIndex();
    done = dataIndex >= EntryCount();
    if (done) return;
    const auto& data = reachLevelData->data;
    left = data[dataIndex - 1].unlockInLevel;
    right = data[dataIndex].unlockInLevel;
    // A step that does not lie above the one before would make total zero or negative, and
    // SliderAt divides by total.
    if (right <= left) {
        Engine::Debug::LogError(
            Engine::Format("{0} track: step {1} at {2} levels does not follow {3}; the track is hidden",
                           TrackName(), dataIndex, right, left));
        done = true;
        return;
    }
    ShowItem(dataIndex);
    // Counts run from the previous threshold. With steps at 10 and 15 and 13 levels passed, prev
    // is 2, next 3 and total 5: the label opens at 2/5 with 3 levels left, and the slider, at the
    // default limits, later moves from 0.41 to 0.59.
    prev = currentLevel - left - 1;
    next = currentLevel - left;
    total = right - left;
    if (Engine::Label* text = progressText.Get()) text->SetText(Count(prev, total));
    SetText(total - prev);
    progress = maxProgress - minProgress;
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(SliderAt(prev));
    // At or past the threshold: a count that grew while no end screen was shown (a kill between
    // the win and this screen) still reaches the step.
    const bool reached = currentLevel >= right;
    OnReachTest(reached);
    if (reached) StoreReached(dataIndex + 1);
}

void ReachLevelTrack::Progress(float duration) {
    if (done) return;
    if (Engine::Label* text = progressText.Get()) text->SetText(Count(next, total));
    SetText(total - next);
    Engine::Slider* bar = slider.Get();
    if (!bar) return;
    Engine::Ref<Engine::Slider> target = bar;
    Engine::Motion::Value<float>(this, SliderAt(prev), SliderAt(next), duration, [target](float v) {
        if (Engine::Slider* s = target.Get()) s->SetValue(v);
    });
}

void ReachLevelTrack::Reward() {
    if (!StoredCanClaim()) return;
    // Cleared before the grant, so a second call returns above instead of granting again; a step
    // out of range loses its claim too.
    ClearCanClaim();
    if (dataIndex < 0 || dataIndex >= EntryCount()) {
        Engine::Debug::LogError(
            Engine::Format("{0} track: no step {1} to grant; the claim is dropped", TrackName(), dataIndex));
        return;
    }
    int s = reachLevelData->data[dataIndex].skinIndex;
    StoreOwned(s);
    Vantix::GlobalHandle::ThePostman::Execute(
        ShopMessage(), OStruct::ItemInShopStruct{s, static_cast<int>(OEnum::ItemShopState::Owned)});
    Box::LevelSkinBox::Award(s, IsPen());
}

// prev and next keep their old values here, so OnOpen has to run before Progress is used on the
// new step.
void ReachLevelTrack::NextSetup() {
    if (dataIndex + 1 >= EntryCount()) {
        if (Engine::Transform* root = thisTransform.Get()) root->SetLocalScale(Engine::Vector3::Zero());
        return;
    }
    const auto& data = reachLevelData->data;
    left = data[dataIndex].unlockInLevel;
    right = data[dataIndex + 1].unlockInLevel;
    ShowItem(dataIndex + 1);
    total = right - left;
    if (Engine::Label* text = progressText.Get()) text->SetText("0/" + std::to_string(total));
    SetText(total);
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(minProgress);
}

}  // namespace Ostrel::UI
