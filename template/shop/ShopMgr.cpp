/*
 * Keeps the free box's schedule and credits completed sales. OnInit loads the stored schedule and
 * Start turns it into a countdown; taking a box moves the schedule on, starts the next countdown
 * and saves. The timer's ticks and its end go to the open shop scene if there is one, while
 * boxReady keeps the result for a scene opened later. Times are local clock ticks, and each
 * countdown is cut off at the end of the day.
 */
#include "template/shop/ShopMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "framework/data/Timer.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/NormalEventInvoker.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/FreeBoxConst.h"
#include "template/shop/ShopSaveData.h"
#include "template/shop/ShopScene.h"

namespace {

using Engine::DateTime;

std::int64_t Now() {
    return Engine::Clock::Now().Ticks();
}

std::string When(std::int64_t ticks) {
    return DateTime(ticks, DateTime::Kind::Local).ToString();
}

int RegenSeconds(int index) {
    // The clamp keeps a stored index outside the table from reading past it: -1 waits 300 seconds
    // and 9 waits 21600.
    return FreeBoxConst::REGEN_TIME[static_cast<std::size_t>(std::clamp(index, 0, FreeBoxConst::LAST_INDEX))];
}

}  // namespace

std::int64_t ShopMgr::EndOfDay(std::int64_t ticks) {
    const DateTime midnight = DateTime(ticks, DateTime::Kind::Local).Date();
    return midnight.Ticks() + DateTime::kTicksPerDay - DateTime::kTicksPerSecond;
}

void ShopMgr::OnInit() {
    Timer* timer = gameObject()->AddComponent<Timer>();
    freeBoxTimer = timer;
    Engine::Ref<ShopMgr> self = this;
    timer->SetMiniAction(
        [self] {
            if (ShopMgr* m = self.Get()) m->UpdateBoxTimeLabel();
        },
        1);
    timer->AddTimerFinishedListener(
        [self] {
            if (ShopMgr* m = self.Get()) m->BoxReady();
        },
        this);
    // The event manager has to be initialized before the invoker is added, but not a second time
    // if another class was first.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    auto* invoker = gameObject()->AddComponent<NormalEventInvoker>();
    buyItemInvoker = invoker;
    EventManager::AddInvoker(NormalEventName::BuyAItem, invoker);
    // With nothing stored all times stay 0, so Start finds a wait far below zero and the first box
    // is ready at once.
    if (Engine::PlayerPrefs::HasKey(GameConst::SHOP_DATA)) LoadData();
}

void ShopMgr::Start() {
    StartFreeBoxTimer();
}

void ShopMgr::RunTimer(double seconds) {
    Timer* timer = freeBoxTimer.Get();
    if (!timer) return;
    // A countdown still running is stopped before it gets its new duration, so a second call
    // replaces it.
    timer->Stop();
    timer->SetDuration(static_cast<float>(seconds));
    timer->Run();
}

ShopScene* ShopMgr::GetShopScene() const {
    return shopScene.Get();
}

void ShopMgr::ShowWaiting() {
    boxReady = false;
    if (ShopScene* scene = shopScene.Get()) scene->ShowFreeBoxTimeLabel();
}

void ShopMgr::StartFreeBoxTimer() {
    const std::int64_t now = Now();
    const FreeBoxData& d = freeBoxData;
    // A new day has the box ready whatever wait was left. The test for 0 leaves out a record from
    // which no box was taken yet. The index is not touched here; ResetIndex sets it back when the
    // box is taken.
    if (d.lastTimeResetIndex > 0 && now > EndOfDay(d.lastTimeResetIndex)) {
        BoxReady();
        return;
    }
    // Seconds to 23:59:59 today. Within the day's last second this falls to 0 or just below.
    const double left = static_cast<double>(EndOfDay(now) - now) / DateTime::kTicksPerSecond;
    // Seconds still to wait, counted from the last box. Taken at 10:00:00 with index 1, the wait
    // is 600 seconds, so at 10:04:00 it gives 360.
    const double wait =
        static_cast<double>(d.lastTimeReceive + RegenSeconds(d.index) * DateTime::kTicksPerSecond - now) /
        DateTime::kTicksPerSecond;
    double given;
    if (left < wait) {
        // A countdown of nothing would never end: the day's last second has the box ready.
        if (left <= 0) {
            BoxReady();
            return;
        }
        // The day ends before the wait does: at 23:50:00 with 3600 seconds to wait, the countdown
        // is 599.
        given = left;
    } else if (wait <= 0) {
        BoxReady();
        return;
    } else {
        // Only whole seconds are counted: 359.7 becomes 359, and 0.4 becomes 0, which has the box
        // ready now.
        given = std::floor(wait);
        if (given <= 0) {
            BoxReady();
            return;
        }
    }
    RunTimer(given);
    ShowWaiting();
    Engine::Debug::Log(Engine::Format("StartFreeBoxTimer freeBoxData{0}, last receive {1},", d.index,
                                      When(d.lastTimeReceive)) +
                       Engine::Format(" next receive {0}", given));
}

void ShopMgr::ResetIndex() {
    const std::int64_t now = Now();
    // The step goes up first and the day is checked after it. On the same day 4 becomes 5 and is
    // cut back to 4, so the longest wait repeats; on a new day 3 becomes 4 and then 0, so the next
    // wait is 300 seconds. lastTimeResetIndex changes only with the first box of a day and so
    // marks which day the steps belong to.
    freeBoxData.index += 1;
    if (freeBoxData.lastTimeResetIndex <= 0) {
        freeBoxData.lastTimeResetIndex = now;
    } else if (now > EndOfDay(freeBoxData.lastTimeResetIndex)) {
        freeBoxData.index = 0;
        freeBoxData.lastTimeResetIndex = now;
    }
    freeBoxData.index = std::min(freeBoxData.index, FreeBoxConst::LAST_INDEX);
}

void ShopMgr::NewFreeBox() {
    const std::int64_t now = Now();
    freeBoxData.lastTimeReceive = now;
    // This must run before the wait is looked up, because the new wait belongs to the step just
    // reached.
    ResetIndex();
    const int regen = RegenSeconds(freeBoxData.index);
    const std::int64_t end = EndOfDay(now);
    const double left = static_cast<double>(end - now) / DateTime::kTicksPerSecond;
    // At 23:55:00 only 299 seconds are left, so a wait of 600 is cut short and the next box is due
    // at 23:59:59.
    if (left < regen) {
        freeBoxData.nextTimeReceive = end;
        // Taken in the day's last second: nothing is left to wait for.
        if (left <= 0)
            BoxReady();
        else
            RunTimer(left);
    } else {
        freeBoxData.nextTimeReceive = now + regen * DateTime::kTicksPerSecond;
        RunTimer(regen);
    }
    Engine::Debug::Log(Engine::Format("NewFreeBox freeBoxData{0}, last receive {1},", freeBoxData.index,
                                      When(freeBoxData.lastTimeReceive)) +
                       Engine::Format(" next receive {0}", When(freeBoxData.nextTimeReceive)));
    // Saved last, when index and times all belong to the new box.
    SaveData();
}

void ShopMgr::OnReceiveFreeBox() {
    // Cleared before NewFreeBox, which can set it again through BoxReady in the day's last second.
    // The test afterwards keeps the waiting look from covering a box that is ready.
    boxReady = false;
    NewFreeBox();
    if (!boxReady) ShowWaiting();
}

void ShopMgr::BoxReady() {
    boxReady = true;
    // With no shop open only the flag is set, and the scene reads it when it is enabled.
    if (ShopScene* scene = shopScene.Get()) scene->ShowFreeBoxClaimImage();
}

void ShopMgr::UpdateBoxTimeLabel() {
    if (ShopScene* scene = shopScene.Get()) scene->UpdateFreeBoxTimeLabel();
}

bool ShopMgr::IsNotify() const {
    // Goes by the stored time alone, so a new record with 0 gives true. The countdown can end up
    // to a second sooner, since StartFreeBoxTimer drops the fraction; ShopScene therefore accepts
    // boxReady as well.
    return Now() >= freeBoxData.nextTimeReceive;
}

void ShopMgr::OnBuySuccessful(int itemId) {
    const ItemConfigData* item = ConfigMgr::Instance()->shopConfig.GetItemConfigData(itemId);
    // Tested before the credits below, which read Gift[0].
    if (item && item->Gift.empty()) {
        Engine::Debug::LogError(Engine::Format("ShopMgr: item {0} has no gift; nothing is credited", itemId));
        return;
    }
    UserDataMgr* player = UserDataMgr::Instance();
    // A gold sale is saved and ends here without the buy event; a ticket sale goes on to raise it.
    if (item && item->Type == ShopItemType::GOLD) {
        player->AddGold(item->Gift[0].Num);
        player->SaveUserData();
        return;
    }
    // A ticket bought with gold must give its tickets, not only spend the gold.
    if (item && item->Type == ShopItemType::TICKET) player->AddTicket(item->Gift[0].Num);
    if (NormalEventInvoker* invoker = buyItemInvoker.Get()) invoker->CallEvent();
}

int ShopMgr::GetAmountFlyingGoldItem(std::int64_t gold) {
    // The bounds belong to the lower group: 1000 gives 5 coins, 1001 and 5000 give 10, 5001 gives
    // 20.
    if (gold > 5000) return 20;
    if (gold <= 1000) return 5;
    return 10;
}

void ShopMgr::SaveData() {
    ShopSaveData wrapper{freeBoxData};
    JsonRecord::Save(GameConst::SHOP_DATA, wrapper);
    Engine::Debug::Log("ShopMgr.SaveData " + JsonRecord::ToText(wrapper));
}

void ShopMgr::LoadData() {
    Parse(Engine::PlayerPrefs::GetString(GameConst::SHOP_DATA));
}

void ShopMgr::Parse(const std::string& text) {
    // Text that yields no record leaves the schedule in memory as it was.
    if (std::optional<ShopSaveData> stored = JsonRecord::Parse<ShopSaveData>(GameConst::SHOP_DATA, text))
        freeBoxData = stored->freeBoxData;
    Engine::Debug::Log(
        Engine::Format("ShopMgr Parse {0}, lastReceive = {1}, ", text, When(freeBoxData.lastTimeReceive)) +
        Engine::Format("nextReceive = {0}", When(freeBoxData.nextTimeReceive)));
}
