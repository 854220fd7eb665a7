/*
 * Moves the stored chest point on, animates the gauge and pays the coins. OnOpen does the
 * bookkeeping first: the new point, the claim flag and the drawn coins are in DataManager before
 * anything moves on screen, and the old and new fill stay in fields. Progress animates from those
 * fields, so it must come after OnOpen. Reward works from the stored flag and amount instead.
 * NextSetup and OnDisable both end the opened look.
 */
#include "screens/endlevel/LevelChest.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/data/DataManager.h"
#include "framework/utils/RandomSource.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/LevelChestBox.h"

namespace Ostrel::UI {

using Ostrel::Manager::DataManager;

// The result is used as a divisor and a modulus, so a count of zero or less is logged and replaced
// by 1.
int LevelChest::Target(int firstLevelsReward, int numOfLevelsPerReward) {
    int target = DataManager::Get_LevelChestFirstTime() ? numOfLevelsPerReward : firstLevelsReward;
    if (target > 0) return target;
    Engine::Debug::LogError(
        Engine::Format("LevelChest: levels per chest {0} is not positive; 1 is used", target));
    return 1;
}

// With weights 0.5, 0.3 and 0.2, a draw of 0.7 fails the first pair, drops to 0.2 and stops at the
// second. A draw equal to a weight still takes that pair.
int LevelChest::CalculateReward(const std::vector<Vantix::Systems::PairStruct<int, float>>& config, float r) {
    int result = 0;
    for (const auto& pair : config) {
        result = pair.Key;
        if (r <= pair.Value) break;
        r -= pair.Value;
    }
    return result;
}

Engine::Motion::Handle LevelChest::Shake(Engine::Transform* target, float startDelay, float endDelay) {
    Engine::Oscillation o;
    o.frequency = 15;
    o.falloff = true;
    return Engine::Motion::ShakeRotation(target, {0, 0, 15}, 0.75f, o)
        .Loops(-1)
        .Delay(startDelay)
        .EndDelay(endDelay);
}

void LevelChest::OnOpen() {
    done = false;
    if (Engine::Image* crate = crateImage.Get()) crate->sprite = closeChestSprite;
    int p = DataManager::Get_LevelChestPoint();
    int target = Target(firstLevelsReward, numOfLevelsPerReward);
    currentPoint = p;
    // Both fills are taken from the point before it is stored below, as the stored one wraps to 0
    // on a full chest. With a target of 3 and p = 2 the bar goes from 2/3 to 1, and 0 is stored.
    currentFill = static_cast<float>(p) / static_cast<float>(target);
    nextFill = static_cast<float>(p + 1) / static_cast<float>(target);
    if (Engine::Image* bar = fill.Get()) bar->SetFillAmount(currentFill);
    DataManager::Set_LevelChestPoint((p + 1) % target);
    canClaim = p + 1 == target;
    DataManager::Set_LevelChestCanClaim(canClaim);
    if (!canClaim) return;
    opening = true;
    // Target was read above, so the chest just filled still counted by firstLevelsReward; from the
    // next call on, the flag selects the later size.
    DataManager::Set_LevelChestFirstTime();
    DataManager::Set_LevelChestReward(CalculateReward(rewardConfig, Vantix::RandomSource::Range(0.0f, 1.0f)));
}

void LevelChest::Progress(float duration) {
    if (canClaim) {
        if (Engine::Image* crate = crateImage.Get()) crate->sprite = openChestSprite;
        if (Engine::GameObject* fx = particle.Get()) fx->SetActive(true);
        // The endless idle shake is stopped so that an opened chest does not keep rattling.
        iconTween.Kill();
        if (Engine::Transform* root = thisTransform.Get())
            Engine::Motion::Scale(root, 1.2f, 0.2f)
                .From(Engine::Vector3::One())
                .Loops(2, Engine::LoopMode::Rewind);
    } else {
        IdleShake();
    }
    if (Engine::Image* bar = fill.Get())
        Engine::Motion::Tween(Engine::UITweens::FillAmount(bar, nextFill, duration)).From(currentFill);
}

void LevelChest::Reward() {
    if (!DataManager::Get_LevelChestCanClaim()) return;
    // Cleared before paying, so a second call returns at the check above and the coins are earned
    // once.
    DataManager::Set_LevelChestCanClaim(false);
    int coins = DataManager::Get_LevelChestReward();
    Vantix::DataManager::Earn_Money(coins);
    if (Box::LevelChestBox* box = Vantix::ScreenManager::OpenScreen<Box::LevelChestBox>()) box->Setup(coins);
}

void LevelChest::NextSetup() {
    if (Engine::Image* crate = crateImage.Get()) crate->sprite = closeChestSprite;
    IdleShake();
    if (Engine::Image* bar = fill.Get()) bar->SetFillAmount(0);
    if (opening) {
        opening = false;
        if (Engine::GameObject* fx = particle.Get()) fx->SetActive(false);
    }
}

void LevelChest::IdleShake() {
    // The previous shake never ends by itself; without the kill, two would turn the same icon.
    iconTween.Kill();
    if (Engine::Transform* t = icon.Get()) iconTween = Shake(t, 0.5f, 1.5f);
}

void LevelChest::OnDisable() {
    if (opening) {
        opening = false;
        if (Engine::GameObject* fx = particle.Get()) fx->SetActive(false);
    }
    iconTween.Kill();
    // A shake killed midway can leave the icon tilted, so its rotation is put back after the kill.
    if (Engine::Transform* t = icon.Get()) t->SetLocalEulerAngles(Engine::Vector3::Zero());
}

}  // namespace Ostrel::UI
