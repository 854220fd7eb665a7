/*
 * Owns the player record in memory and writes it to the preferences after changes. GetUserData
 * loads the record on demand, so the methods that use it do not depend on OnInit having filled it.
 * Gold, tickets and levels go through Change, which refuses a sum outside the int range; the
 * callers then save, and spending or gaining a level also notifies. Loading, parsing and creating
 * replace the record without saving it.
 */
#include "template/records/stored/UserDataMgr.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/NormalEventInvoker.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/Counts.h"
#include "template/records/stored/RecordHolder.h"

namespace {
// Lives outside the manager, so a reporter can be set before an instance exists.
std::function<void(int)>& LevelUpReporter() {
    static std::function<void(int)> reporter;
    return reporter;
}
}  // namespace

void UserDataMgr::SetLevelUpReporter(std::function<void(int level)> reporter) {
    LevelUpReporter() = std::move(reporter);
}

void UserDataMgr::OnInit() {
    Engine::Debug::Log("UserDataMgr.OnInit");
    if (Engine::PlayerPrefs::HasKey(GameConst::USER_DATA))
        LoadUserData();
    else
        userData = UserData::CreateUserData();
    // The listener and invokers below register on the bus, so it is started here if nothing else
    // has done so.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    EventManager::AddListener(
        StringEventName::ChangePlayerName, [this](const std::string& name) { ChangePlayerName(name); }, this);
    auto* gold = gameObject()->AddComponent<NormalEventInvoker>();
    auto* ticket = gameObject()->AddComponent<NormalEventInvoker>();
    goldChangeInvoker = gold;
    ticketChangeInvoker = ticket;
    EventManager::AddInvoker(NormalEventName::GoldChange, gold);
    EventManager::AddInvoker(NormalEventName::TicketChange, ticket);
}

UserData& UserDataMgr::GetUserData() {
    if (!userData) LoadUserData();
    return *userData;
}

void UserDataMgr::LoadUserData() {
    RecordHolder::Hold(userData, RecordHolder::LoadOrNew(GameConst::USER_DATA, &UserData::CreateUserData));
}

void UserDataMgr::Parse(const std::string& data) {
    // Unreadable text is treated as no record: a new player, stored at the first change (the text
    // itself is kept aside by the record layer).
    std::optional<UserData> read = JsonRecord::Parse<UserData>(GameConst::USER_DATA, data);
    RecordHolder::Hold(userData, read ? std::move(*read) : UserData::CreateUserData());
}

void UserDataMgr::SaveUserData() {
    JsonRecord::Save(GameConst::USER_DATA, GetUserData());
}

void UserDataMgr::CreateUserData() {
    Engine::Debug::Log("CreateUserData");
    // Changes memory alone; a stored record stays as it was until the next save.
    RecordHolder::Hold(userData, UserData::CreateUserData());
}

// A refused change leaves the count as it was: 2147483600 plus 100 logs an error and returns
// false, and the callers then skip their save.
bool UserDataMgr::Change(int& count, std::int64_t delta, const char* what) {
    std::optional<int> next = Counts::Add(count, delta);
    if (!next) {
        Engine::Debug::LogError(Engine::Format("UserDataMgr: {0} {1} + {2} leaves the 32-bit range; refused",
                                               what, count, delta));
        return false;
    }
    count = *next;
    return true;
}

// Raises no GoldChange event, unlike UseGold.
bool UserDataMgr::AddGold(int amount) {
    if (!Change(GetUserData().Gold, amount, "Gold")) return false;
    SaveUserData();
    return true;
}

// Stored before the event, so a listener reading the record sees the new balance on disk too.
bool UserDataMgr::UseGold(int amount) {
    UserData& data = GetUserData();
    // Holding 30, a price of 50 is refused before anything changes; a price of 30 passes and
    // leaves 0.
    if (data.Gold < amount) return false;
    // Widened before negating, because the negative of -2147483648 does not fit an int.
    if (!Change(data.Gold, -static_cast<std::int64_t>(amount), "Gold")) return false;
    SaveUserData();
    if (NormalEventInvoker* invoker = goldChangeInvoker.Get()) invoker->CallEvent();
    return true;
}

bool UserDataMgr::AddTicket(int amount) {
    if (!Change(GetUserData().Ticket, amount, "Ticket")) return false;
    SaveUserData();
    return true;
}

bool UserDataMgr::UseTicket(int amount) {
    UserData& data = GetUserData();
    if (data.Ticket < amount) return false;
    if (!Change(data.Ticket, -static_cast<std::int64_t>(amount), "Ticket")) return false;
    SaveUserData();
    // Comes after the save, as for gold, so a listener finds the new count already stored.
    if (NormalEventInvoker* invoker = ticketChangeInvoker.Get()) invoker->CallEvent();
    return true;
}

void UserDataMgr::NextLevel() {
    UserData& data = GetUserData();
    if (!Change(data.Level, 1, "Level")) return;
    SaveUserData();
    // The reporter is optional, and calling an empty std::function throws. It receives the new
    // level: going from 4 reports 5.
    if (LevelUpReporter()) LevelUpReporter()(data.Level);
}

void UserDataMgr::UpdateHighScore(int score) {
    UserData& data = GetUserData();
    // A tie returns here too and spares a write: with 500 stored, 500 changes nothing and 501 is
    // saved.
    if (score <= data.HighScore) return;
    data.HighScore = score;
    SaveUserData();
}

void UserDataMgr::OnLinkGoogleAccount() {
    GetUserData().CurLoginType = LoginType::GOOLGE;
    SaveUserData();
}

void UserDataMgr::OnLinkAppleAccount() {
    GetUserData().CurLoginType = LoginType::APPLE;
    SaveUserData();
}

void UserDataMgr::ChangePlayerName(const std::string& name) {
    UserData& data = GetUserData();
    data.UserName = name;
    data.IsUpdatePlayerName = true;
    SaveUserData();
}

void UserDataMgr::UpdatePlayerCountry(const std::string& country) {
    UserData& data = GetUserData();
    data.Country = country;
    // Stored with the country; this flag keeps ProfileMgr::Start from looking it up again.
    data.IsUpdateCountry = true;
    SaveUserData();
}

void UserDataMgr::OnReviewComplete() {
    GetUserData().IsReivewComplete = true;
    SaveUserData();
}
