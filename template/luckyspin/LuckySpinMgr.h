#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"
#include "template/records/config/ItemData.h"
#include "template/records/stored/LuckySpinData.h"

class LuckySpinPopup;

// The lucky wheel's stored spin state and its draws: one free spin per local calendar day and up
// to MAX_AD_SPIN spins paid by rewarded ads. A spin draws its gift before the wheel moves and
// credits it in the same frame as the spin's own save, so a spin is never stored without its gift.
class LuckySpinMgr : public Singleton<LuckySpinMgr> {
public:
    static int MAX_AD_SPIN;

    Engine::Ref<LuckySpinPopup> ui;  // the open wheel, if any
    LuckySpinData data;
    int giftId = 0;  // the gift of the running spin

    void UI(LuckySpinPopup* popup) { ui = popup; }
    const LuckySpinData& Data() const { return data; }

    void OnInit() override;
    void OnShowUI() {}

    void Spin();
    void SpinByAd();
    void DoSpin();
    void AddGift(int id);
    // Credits the running spin's gift once more; nothing calls it, since the spin itself credits.
    void OnStopWheel();
    void ResetData();
    // Whether today's free spin is there: the local date differs from the last free spin's.
    bool IsNotify() const;

    // The items a gift gives, as the configuration lists them.
    static std::vector<ItemData> GiftItems(int id);

    void SaveData();
    void LoadData();
    void Parse(const std::string& text);
    void InitData();
};
