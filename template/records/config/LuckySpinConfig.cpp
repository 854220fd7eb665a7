/*
 * Picks lucky-spin gifts from one loaded table, either by id or by weight. LoadConfig has to run
 * first, since both kinds of lookup read giftList and give null while it is empty. The pointers
 * handed out point into that vector, so reloading it leaves them dangling.
 */
#include "template/records/config/LuckySpinConfig.h"

#include "engine/base/Log.h"
#include "framework/utils/RandomSource.h"
#include "template/records/config/GameConst.h"

void LuckySpinConfig::LoadConfig() {
    Engine::Debug::Log("LuckyWheelConfig LoadConfig");
    giftList = ReadConfigTable<LuckySpinGiftData>(GameConst::GameConfig::LUCKY_SPIN);
}

const LuckySpinGiftData* LuckySpinConfig::GetGiftConfig(int id) const {
    for (const LuckySpinGiftData& g : giftList)
        if (g.Id == id) return &g;
    return giftList.empty() ? nullptr : &giftList.front();
}

std::vector<ItemData> LuckySpinConfig::GetItemList(int id) const {
    const LuckySpinGiftData* g = GetGiftConfig(id);
    return g ? g->Gift : std::vector<ItemData>{};
}

const LuckySpinGiftData* LuckySpinConfig::GetRandomGift() const {
    long long total = 0;
    for (const LuckySpinGiftData& g : giftList) total += g.Rate;
    return GiftForDraw(Vantix::RandomSource::Range(0, static_cast<int>(total)));
}

// With rates 10, 30 and 60, a draw of 10 passes the first record, because 10 > 10 is false, and
// takes the second at a running sum of 40.
const LuckySpinGiftData* LuckySpinConfig::GiftForDraw(int r) const {
    long long running = 0;
    for (const LuckySpinGiftData& g : giftList) {
        running += g.Rate;
        if (running > r) return &g;
    }
    return giftList.empty() ? nullptr : &giftList.back();
}
