#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"
#include "template/records/stored/UserData.h"

class NormalEventInvoker;

// Owns the player record: loads it at creation, stores it under "USER_DATA" after every change
// and raises the gold and ticket change events when they are spent (adding raises nothing).
// A change that would take a count past the 32-bit range is refused with one log line.
class UserDataMgr : public Singleton<UserDataMgr> {
public:
    std::optional<UserData> userData;
    Engine::Ref<NormalEventInvoker> goldChangeInvoker;
    Engine::Ref<NormalEventInvoker> ticketChangeInvoker;

    // Where NextLevel reports the new level (the analytics facade, which sits above the records).
    // Set once at start-up; World::Reset keeps it.
    static void SetLevelUpReporter(std::function<void(int level)> reporter);

    void OnInit() override;
    void Start() override {}

    // The held record, the same object for every caller.
    UserData& GetUserData();
    void LoadUserData();
    void Parse(const std::string& data);
    void SaveUserData();
    void CreateUserData();

    // The adds return whether the amount was applied.
    bool AddGold(int amount);
    bool UseGold(int amount);
    bool AddTicket(int amount);
    bool UseTicket(int amount);
    void NextLevel();
    void UpdateHighScore(int score);
    void OnLinkGoogleAccount();
    void OnLinkAppleAccount();
    void ChangePlayerName(const std::string& name);
    void UpdatePlayerCountry(const std::string& country);
    void OnReviewComplete();

private:
    bool Change(int& count, std::int64_t delta, const char* what);
};
