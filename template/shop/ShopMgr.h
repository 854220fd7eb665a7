#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"
#include "template/shop/FreeBoxData.h"

class NormalEventInvoker;
class ShopScene;
class Timer;

// The template shop's free box and sales: when the next box is ready (waits that grow with each
// box of a day and never run past the day's 23:59:59), the stored schedule, and a completed sale.
class ShopMgr : public Singleton<ShopMgr> {
public:
    Engine::Ref<ShopScene> shopScene;  // the open shop scene, if any
    FreeBoxData freeBoxData;
    Engine::Ref<Timer> freeBoxTimer;
    Engine::Ref<NormalEventInvoker> buyItemInvoker;
    // Whether a box is ready to take (the claim state a shop scene shows).
    bool boxReady = false;

    ShopScene* GetShopScene() const;
    const FreeBoxData& CurFreeBoxData() const { return freeBoxData; }
    Timer* FreeBoxTimer() const { return freeBoxTimer.Get(); }

    void OnInit() override;
    void Start() override;

    void StartFreeBoxTimer();
    void NewFreeBox();
    void ResetIndex();
    void OnReceiveFreeBox();
    void BoxReady();
    void UpdateBoxTimeLabel();
    bool IsNotify() const;
    void OnBuySuccessful(int itemId);
    static int GetAmountFlyingGoldItem(std::int64_t gold);
    void SaveData();
    void LoadData();
    void Parse(const std::string& text);

    // 23:59:59 of the local date of `ticks`.
    static std::int64_t EndOfDay(std::int64_t ticks);

private:
    void RunTimer(double seconds);
    void ShowWaiting();
};
