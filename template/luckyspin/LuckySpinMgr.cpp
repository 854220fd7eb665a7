/*
 * Draws lucky-wheel gifts and keeps the record of free and ad-paid spins. Spin and SpinByAd each
 * change the record first and then go through DoSpin, which draws a gift, adds its items to the
 * inventory, saves the record and tells the open popup to roll to that gift. The popup is
 * optional: without one the draw, the credit and the save still happen.
 */
#include "template/luckyspin/LuckySpinMgr.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "template/luckyspin/LuckySpinPopup.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/InventoryMgr.h"

int LuckySpinMgr::MAX_AD_SPIN = 3;

void LuckySpinMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(GameConst::LUCKY_SPIN_DATA))
        LoadData();
    else
        InitData();
}

void LuckySpinMgr::Spin() {
    // The stamp goes in before DoSpin, whose save writes it to the store.
    data.lastTimeFreeSpin = Engine::Clock::Now().Ticks();
    DoSpin();
}

void LuckySpinMgr::SpinByAd() {
    data.numAdSpin += 1;
    if (LuckySpinPopup* popup = ui.Get()) popup->UpdateNumAdSpin();
    DoSpin();
}

void LuckySpinMgr::DoSpin() {
    const LuckySpinGiftData* gift = ConfigMgr::Instance()->luckySpinConfig.GetRandomGift();
    if (!gift)
        Engine::Debug::LogError(
            "LuckySpinMgr: the lucky-spin configuration has no gifts; the spin gives nothing");
    // Id 0 stands for no gift: nothing is credited, yet the spin is still saved and the wheel
    // still rolls.
    giftId = gift ? gift->Id : 0;
    // The spin and its gift reach the store in the same frame: the wheel only shows what is owned.
    if (gift) AddGift(giftId);
    SaveData();
    if (LuckySpinPopup* popup = ui.Get()) popup->Roll(giftId);
}

std::vector<ItemData> LuckySpinMgr::GiftItems(int id) {
    return ConfigMgr::Instance()->luckySpinConfig.GetItemList(id);
}

void LuckySpinMgr::AddGift(int id) {
    InventoryMgr::Instance()->AddItem(GiftItems(id));
}

void LuckySpinMgr::OnStopWheel() {
    AddGift(giftId);
}

void LuckySpinMgr::ResetData() {
    data.numAdSpin = 0;
    SaveData();
}

bool LuckySpinMgr::IsNotify() const {
    // Both times are cut to midnight, so a spin at 23:59 no longer counts as today's at 00:01.
    const Engine::DateTime today = Engine::Clock::Now().Date();
    const Engine::DateTime last =
        Engine::DateTime(data.lastTimeFreeSpin, Engine::DateTime::Kind::Local).Date();
    return today.Ticks() != last.Ticks();
}

void LuckySpinMgr::SaveData() {
    JsonRecord::Save(GameConst::LUCKY_SPIN_DATA, data);
}

void LuckySpinMgr::LoadData() {
    Parse(Engine::PlayerPrefs::GetString(GameConst::LUCKY_SPIN_DATA));
}

// Text that yields no record is replaced by a fresh one. The ad count is then brought into
// 0..MAX_AD_SPIN: a stored 7 becomes 3 and a stored -1 becomes 0.
void LuckySpinMgr::Parse(const std::string& text) {
    std::optional<LuckySpinData> read = JsonRecord::Parse<LuckySpinData>(GameConst::LUCKY_SPIN_DATA, text);
    data = read ? *read : LuckySpinData::CreateLuckySpinData();
    if (data.numAdSpin < 0 || data.numAdSpin > MAX_AD_SPIN) {
        Engine::Debug::LogError(
            Engine::Format("LuckySpinMgr: stored numAdSpin {0} is outside 0..{1}; {2} is used",
                           data.numAdSpin, MAX_AD_SPIN, data.numAdSpin < 0 ? 0 : MAX_AD_SPIN));
        data.numAdSpin = data.numAdSpin < 0 ? 0 : MAX_AD_SPIN;
    }
}

void LuckySpinMgr::InitData() {
    data = LuckySpinData::CreateLuckySpinData();
}
