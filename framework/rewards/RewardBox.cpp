#include "framework/rewards/RewardBox.h"

#include "engine/core/GameObject.h"
#include "framework/pool/ThePool.h"

namespace Vantix::Features::Reward {

void RewardBox::Reward(const std::vector<Systems::ResourceInGameStruct>& list) {
    if (list.empty()) return;
    // A box filled again must not keep the earlier rows on screen or leave them out of the pool.
    ReturnRows();
    claimed_ = false;
    animationSeq = Engine::Motion::NewSequence(this);
    animationSeq.Ease(Engine::Ease::Linear);
    delay = 0;
    for (const Systems::ResourceInGameStruct& record : list) {
        auto* row = Systems::ThePool::Spawn<ItemInRewardBox>(ItemTemplate);
        if (!row) {
            Engine::Debug::LogError("RewardBox: the row template carries no ItemInRewardBox");
            continue;
        }
        Engine::Transform* t = row->transform();
        t->SetParent(ItemContent.Get(), false);
        t->SetLocalScale(Engine::Vector3::Zero());
        animationSeq.Insert(delay, Engine::Motion::Scale(t, 1.0f, 0.5f).Ease(Engine::Ease::OutBack));
        delay += 0.1f;
        row->SetInfo(record);
        itemsSpawned.emplace_back(row);
    }
}

void RewardBox::Claim() {
    Grant(1);
}

void RewardBox::ClaimX2() {
    Grant(2);
}

// The rows stay on screen after a claim, so a second press would pay the same rewards again.
void RewardBox::Grant(int factor) {
    if (claimed_) return;
    claimed_ = true;
    for (const auto& ref : itemsSpawned)
        if (ItemInRewardBox* row = ref.Get()) row->ApplyRewardWithBonus(factor);
}

void RewardBox::OnClose() {
    ReturnRows();
    claimed_ = false;
}

void RewardBox::ReturnRows() {
    if (animationSeq.IsAlive()) animationSeq.Kill();
    // Torn down with its scene, the rows go with the box; the pool has nothing to take back.
    if (!gameObject()->IsMarkedForDestroy())
        for (const auto& ref : itemsSpawned)
            if (ItemInRewardBox* row = ref.Get()) Systems::ThePool::Despawn(row->gameObject());
    itemsSpawned.clear();
}

}  // namespace Vantix::Features::Reward
