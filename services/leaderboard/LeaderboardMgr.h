#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "framework/singletons/Singleton.h"
#include "sdk/core/Future.h"
#include "sdk/online/OnlineServices.h"
#include "services/leaderboard/LeaderboardItemData.h"
#include "template/records/stored/LeaderboardData.h"

namespace Sdk::SignIn {
class IGameServicesSignIn;
}
class LeaderboardsUI;

// The Apple platform's sign-in client, which only a build for that platform carries. The manager
// lets one process its callbacks each frame; nothing in this build makes one.
class AppleAuthManager {
public:
    virtual ~AppleAuthManager() = default;
    virtual void Update() = 0;
};

// The template's client of the online leaderboard: signs the player in (anonymously or through
// the game-services sign-in), posts scores to the weekly and the global board, loads the top 20
// of each (reusing a load made less than 30 s before), keeps the player's own rows, renames the
// player and stores its record under "LEADERBOARD_DATA". Every service answer is awaited on the
// main thread.
class LeaderboardMgr : public Singleton<LeaderboardMgr> {
public:
    using Entry = Sdk::Online::PlayerEntry;
    template <typename T>
    using Answer = Sdk::Future<Sdk::Online::Result<T>>;

    std::string LeaderboardId = "FennoWeekly";
    std::string GlobalLeaderboardId = "FennoGlobal";
    std::string VersionId;
    int Offset = 0;
    int Limit = 0;
    int RangeLimit = 0;
    std::vector<std::string> FriendIds;
    std::vector<LeaderboardItemData> dataList;
    std::vector<LeaderboardItemData> globalDataList;
    LeaderboardItemData myData;
    LeaderboardItemData myGlobalData;
    Engine::DateTime lastTimeLoadData{0, Engine::DateTime::Kind::Local};
    Engine::DateTime lastTimeLoadGlobalData{0, Engine::DateTime::Kind::Local};
    static constexpr int MIN_TIME_RELOAD = 30;
    static constexpr int PAGE_LIMIT = 20;
    Engine::Ref<LeaderboardsUI> ui;
    LeaderboardData data;
    std::string token;
    static constexpr const char* METADATA_COUNTRY = "country";
    static constexpr const char* METADATA_AVATAR = "avatar";
    static constexpr const char* METADATA_FRAME = "frameId";
    std::unique_ptr<AppleAuthManager> m_AppleAuthManager;
    std::string Token;
    std::string Error;
    bool IsSignedIn = false;

    void OnInit() override;
    void Start() override;
    void Update() override;

    void InitializeLoginApple();
    void LoginGooglePlayGames();
    void LoginAndLinkGoogle();
    void SignInAnonymously();
    void SignInWithGooglePlayGamesAsync(const std::string& code);
    void LinkWithGooglePlayGamesAsync(const std::string& code);

    Answer<Entry> AddScore(double score);
    Answer<Entry> AddGlobalScore(double score);
    void GetScores();
    void GetGlobalScores();
    void GetPlayerScore();
    void GetGlobalPlayerScore();
    // The id of the first archived version of the weekly board; empty when there is none.
    static Engine::Task<std::string> GetLeaderboardVersions(Engine::Ref<LeaderboardMgr> self);
    void GetLastWeekRank();
    void UpdatePlayerName(const std::string& name);
    void OnNewScore(int score);

    void ShowUI();
    void OnShowUI() { GetGlobalScores(); }
    void OnEndLeaderboardTime() { data.weeklyScore = 0; }
    void ShowLeaderBoardReward(int rank);

    void ReloadUI(const std::vector<LeaderboardItemData>& rows);
    void ReloadUIImmediate(const std::vector<LeaderboardItemData>& rows);
    void UpdateMyDataUI(const LeaderboardItemData& row);
    void UpdateMyData(const LeaderboardItemData& row);
    void UpdateMyGlobalData(const LeaderboardItemData& row);
    static void UpdateItemDataFromEntry(LeaderboardItemData& row, const Entry& entry);

    void SaveData();
    void Parse(const std::string& text);
    void LoadData();

    LeaderboardsUI* UI() const;
    void UI(LeaderboardsUI* screen);

    // The signed-in player's id, as the service knows it; empty when nobody is signed in.
    std::string PlayerId() const;
    // Turns a board's page into rows; none, with `error` saying why, when a global row's
    // metadata lacks a key or carries an id that is no whole number.
    static std::optional<std::vector<LeaderboardItemData>> ReadRows(const std::vector<Entry>& entries,
                                                                    bool global, std::string& error);
    static std::string EncodeName(std::string name);
    static std::string DecodeName(std::string name);

private:
    Sdk::Online::IOnlineServices* services_ = nullptr;
    Sdk::SignIn::IGameServicesSignIn* gameServices_ = nullptr;
    Sdk::Future<Sdk::Online::ServiceError> initTask_;
    bool listening_ = false;
    bool postingInitScore_ = false;
    // A name asked for before anybody was signed in; sent once a sign-in succeeds.
    std::optional<std::string> pendingName_;

    Sdk::Online::IOnlineServices& Services();
    Sdk::SignIn::IGameServicesSignIn& GameServices();
    void AsyncInit();
    void OnSignedIn();
    void ShowRows(const std::vector<LeaderboardItemData>& rows, float delay);
    bool ScreenShown() const;

    static Engine::Routine SignInByLoginType(Engine::Ref<LeaderboardMgr> self);
    static Engine::Routine PostInitScores(Engine::Ref<LeaderboardMgr> self);
    static Engine::Routine LoginGooglePlayGamesRoutine(Engine::Ref<LeaderboardMgr> self);
    static Engine::Routine LoginAndLinkGoogleRoutine(Engine::Ref<LeaderboardMgr> self);
    static Engine::Routine SignInWithCodeRoutine(Engine::Ref<LeaderboardMgr> self, std::string code,
                                                 bool linkOnSuccess);
    static Engine::Routine LinkRoutine(Engine::Ref<LeaderboardMgr> self, std::string code);
    static Engine::Routine LoadBoard(Engine::Ref<LeaderboardMgr> self, bool global);
    static Engine::Routine LoadOwnEntry(Engine::Ref<LeaderboardMgr> self, bool global);
    static Engine::Routine RenameRoutine(Engine::Ref<LeaderboardMgr> self, std::string name);
    static Engine::Task<void> LastWeekRankTask(Engine::Ref<LeaderboardMgr> self);
};
