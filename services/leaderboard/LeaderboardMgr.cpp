/*
 * Signs the player in, posts scores, and loads and shows the weekly and global boards. OnInit
 * starts the service initialisation, and the coroutine from Start waits for it before it picks a
 * sign-in by the stored login type. Service calls answer through futures: a coroutine waits for
 * the answer, checks that the manager still exists, and then changes its state. Loaded pages go
 * into the two row lists and from there to the screen if it is shown. The saved record keeps the
 * scores, the mark for the starting scores and the time of the last rank check.
 */
#include "services/leaderboard/LeaderboardMgr.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThread.h"
#include "framework/messages/EventManager.h"
#include "framework/popups/PopupInfo.h"
#include "framework/popups/UIManager.h"
#include "sdk/Registry.h"
#include "sdk/signin/GameServicesSignIn.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/analytics/TrackingManager.h"
#include "services/leaderboard/LeaderboardConst.h"
#include "services/leaderboard/LeaderboardsUI.h"
#include "template/records/config/GameConst.h"
#include "template/records/config/LocalizeMgr.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/RecordHolder.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

using Sdk::Online::ErrorCode;
using Sdk::Online::Result;
using Sdk::Online::ServiceError;

// Waits for a service answer; a named local, since the compiler destroys temporaries of a
// co_await twice.
template <typename T>
Engine::WaitUntil Arrival(const Sdk::Future<T>& f) {
    // The predicate holds its own copy of the future, so it does not depend on the caller's
    // variable while the coroutine is suspended.
    return Engine::WaitUntil{[f] { return f.IsCompleted(); }};
}

std::string Replace(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Accepts a text only if the number uses up all of it: "12" and "-3" pass, while "", "12a", "+5"
// and " 5" are refused. Use out only when this returns true, since "12a" still writes 12 to it.
bool WholeNumber(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool AnalyticsReady() {
    // HasInstance comes first, so that Instance is not called while there is no analytics object.
    return Tavoro::FirebaseAnalyticsObj::HasInstance() &&
           Tavoro::FirebaseAnalyticsObj::Instance()->IsInitialized();
}

// The load stamps start at tick 0, so the first load of a board lies far beyond the reload limit
// and goes to the service.
double SecondsSince(const Engine::DateTime& then) {
    return static_cast<double>(Engine::Clock::Now().Ticks() - then.Ticks()) /
           Engine::DateTime::kTicksPerSecond;
}

}  // namespace

// "Ann Lee" is sent as "Ann|Lee", and DecodeName turns it back. A name going to the service passes
// through here, and a name coming from it passes through DecodeName before it is shown.
std::string LeaderboardMgr::EncodeName(std::string name) {
    return Replace(std::move(name), ' ', '|');
}

std::string LeaderboardMgr::DecodeName(std::string name) {
    return Replace(std::move(name), '|', ' ');
}

// Looked up at the first use and kept from then on. The manager holds a plain pointer and does not
// own the service.
Sdk::Online::IOnlineServices& LeaderboardMgr::Services() {
    if (!services_) services_ = &Sdk::Registry::OnlineServices();
    return *services_;
}

Sdk::SignIn::IGameServicesSignIn& LeaderboardMgr::GameServices() {
    if (!gameServices_) gameServices_ = &Sdk::Registry::GameServicesSignIn();
    return *gameServices_;
}

// Being const, this reads the pointer directly instead of calling Services, so before the first
// lookup it gives an empty id. Callers that compare ids treat an empty one as nobody.
std::string LeaderboardMgr::PlayerId() const {
    return services_ ? services_->Authentication().PlayerId() : std::string();
}

void LeaderboardMgr::OnInit() {
    // The record is read before any sign-in starts, because OnSignedIn decides by
    // data.hasInitScore whether to post the starting scores. Without a stored record, data keeps
    // its defaults.
    if (Engine::PlayerPrefs::HasKey(GameConst::LEADERBOARD_DATA)) LoadData();
    AsyncInit();
    // The event manager has to be initialised before the two listeners below are added.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    EventManager::AddListener(
        StringEventName::ChangePlayerName, [this](const std::string& name) { UpdatePlayerName(name); }, this);
    EventManager::AddListener(
        GeneralEventName::NewHighScore, [this](int score) { OnNewScore(score); }, this);
}

void LeaderboardMgr::AsyncInit() {
    // Kept as a member because SignInByLoginType waits on it; OnInit therefore has to run before
    // that coroutine does.
    initTask_ = Services().InitializeAsync();
}

void LeaderboardMgr::Start() {
    StartCoroutine(SignInByLoginType(this));
}

void LeaderboardMgr::Update() {
    if (m_AppleAuthManager) m_AppleAuthManager->Update();
}

void LeaderboardMgr::InitializeLoginApple() {
    // The Apple sign-in library is not part of this build, so there is no client to make.
    if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
        Engine::Debug::LogWarning("LeaderboardMgr: Apple sign-in is not available in this build");
}

// The coroutines here are static and take a Ref instead of using this, since the manager can be
// destroyed while they are suspended. After each wait self is tested before it is used again; keep
// that order when adding a step.
Engine::Routine LeaderboardMgr::SignInByLoginType(Engine::Ref<LeaderboardMgr> self) {
    Sdk::Future<ServiceError> init = self->initTask_;
    Engine::WaitUntil initialised = Arrival(init);
    co_await initialised;
    if (!self) co_return;
    // If the initialisation fails, no sign-in is tried from here, and a name asked for meanwhile
    // stays in pendingName_.
    if (const ServiceError error = *init.Result(); error.failed()) {
        Engine::Debug::LogError("LeaderboardMgr AsyncInit " + error.message);
        co_return;
    }
    // The Apple type starts no sign-in here, and the Facebook type is signed in anonymously like a
    // guest.
    switch (UserDataMgr::Instance()->GetUserData().CurLoginType) {
        case LoginType::GOOLGE:
            self->LoginGooglePlayGames();
            break;
        case LoginType::APPLE:
            break;
        case LoginType::Anonymous:
        case LoginType::FACEBOOK:
            self->SignInAnonymously();
            break;
    }
}

void LeaderboardMgr::SignInAnonymously() {
    Sdk::Online::IAuthenticationService& auth = Services().Authentication();
    // The listeners are added once, however often this is called. A second registration would run
    // OnSignedIn twice for one sign-in. They are added before the request, so that its answer
    // cannot be missed.
    if (!listening_) {
        listening_ = true;
        // Raised on the service's thread: handled on the main thread, while the manager lives.
        Engine::Ref<LeaderboardMgr> self = this;
        auth.AddSignedInListener([self] {
            Engine::MainThread::Post([self] {
                if (LeaderboardMgr* m = self.Get()) m->OnSignedIn();
            });
        });
        // This listener captures nothing and just logs, so it needs neither the main thread hop
        // nor a check of the manager.
        auth.AddSignInFailedListener(
            [](const ServiceError& error) { Engine::Debug::LogError("Sign in failed: " + error.message); });
    }
    auth.SignInAnonymouslyAsync();
}

void LeaderboardMgr::OnSignedIn() {
    const std::string id = PlayerId();
    Engine::Debug::Log(Engine::Format("Signed in as: {0} {1}", id, data.hasInitScore));
    UserDataMgr::Instance()->GetUserData().UserID = id;
    // Two conditions guard the starting scores: the saved mark stops them once they have been
    // posted, and the flag stops a second sign-in event from posting them again while the first
    // posts are under way.
    if (!data.hasInitScore && !postingInitScore_) StartCoroutine(PostInitScores(this));
    if (AnalyticsReady()) Tavoro::TrackingManager::SetUserID(id);
    IsSignedIn = true;
    // The exchange empties pendingName_ before UpdatePlayerName runs. That method may store the
    // name again if the service reports nobody signed in, and clearing it afterwards would lose
    // it.
    if (pendingName_) UpdatePlayerName(*std::exchange(pendingName_, std::nullopt));
}

Engine::Routine LeaderboardMgr::PostInitScores(Engine::Ref<LeaderboardMgr> self) {
    self->postingInitScore_ = true;
    // Both posts are started before the wait, so they run side by side, and the coroutine goes on
    // when the slower one has answered.
    Answer<Entry> weekly = self->AddScore(0);
    Answer<Entry> global = self->AddGlobalScore(0);
    Engine::WaitUntil both{[weekly, global] { return weekly.IsCompleted() && global.IsCompleted(); }};
    co_await both;
    if (!self) co_return;
    // Cleared whatever the outcome, since a flag left set would block the retry at the next
    // sign-in.
    self->postingInitScore_ = false;
    // Marked only once both boards hold the 0, so that a failed post is made again at the next
    // sign-in.
    if (weekly.Result()->ok() && global.Result()->ok()) {
        self->data.hasInitScore = true;
        self->SaveData();
    } else {
        Engine::Debug::LogWarning(
            "LeaderboardMgr: the starting scores were not posted; the next sign-in tries again");
    }
}

void LeaderboardMgr::LoginGooglePlayGames() {
    StartCoroutine(LoginGooglePlayGamesRoutine(this));
}

// Works in two steps: the platform sign-in has to succeed first, and then a server access code is
// requested. That code is what the online service takes to sign the player in. A status other than
// Success ends the routine without a message.
Engine::Routine LeaderboardMgr::LoginGooglePlayGamesRoutine(Engine::Ref<LeaderboardMgr> self) {
    Sdk::Future<Sdk::SignIn::SignInStatus> auth = self->GameServices().Authenticate();
    Engine::WaitUntil authenticated = Arrival(auth);
    co_await authenticated;
    if (!self || *auth.Result() != Sdk::SignIn::SignInStatus::Success) co_return;
    Engine::Debug::Log("Login with Google Play Games successful.");
    Sdk::Future<std::string> access = self->GameServices().RequestServerSideAccess(true);
    Engine::WaitUntil coded = Arrival(access);
    co_await coded;
    if (!self) co_return;
    self->token = *access.Result();
    self->SignInWithGooglePlayGamesAsync(self->token);
}

void LeaderboardMgr::SignInWithGooglePlayGamesAsync(const std::string& code) {
    StartCoroutine(SignInWithCodeRoutine(this, code, false));
}

// The code is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait. LinkRoutine and RenameRoutine take their texts by value for
// the same reason.
Engine::Routine LeaderboardMgr::SignInWithCodeRoutine(Engine::Ref<LeaderboardMgr> self, std::string code,
                                                      bool linkOnSuccess) {
    Sdk::Future<ServiceError> signIn = self->Services().Authentication().SignInWithGooglePlayGamesAsync(code);
    Engine::WaitUntil answered = Arrival(signIn);
    co_await answered;
    if (!self) co_return;
    if (const ServiceError error = *signIn.Result(); error.failed()) {
        Engine::Debug::LogError("SignInWithGooglePlayGamesAsync " + error.message);
        co_return;
    }
    // The steps of OnSignedIn that are needed here are made directly, because the signed-in
    // listener is added by SignInAnonymously and may not be there on this path.
    self->IsSignedIn = true;
    const std::string id = self->PlayerId();
    if (AnalyticsReady()) Tavoro::TrackingManager::SetUserID(id);
    // The account was linked to another player: the record says so once that player is signed in.
    if (linkOnSuccess) UserDataMgr::Instance()->OnLinkGoogleAccount();
    Engine::Debug::Log("SignIn is successful.");
    Engine::Debug::Log("SignInWithGooglePlayGamesAsync " + self->Services().Authentication().PlayerName());
    // Runs after the sign-in has succeeded, so a name that was waiting can now be sent.
    if (self->pendingName_) self->UpdatePlayerName(*std::exchange(self->pendingName_, std::nullopt));
}

void LeaderboardMgr::LoginAndLinkGoogle() {
    StartCoroutine(LoginAndLinkGoogleRoutine(this));
}

// Gets the access code in the same way as LoginGooglePlayGamesRoutine, but uses it to attach the
// Google account to the player already signed in, instead of signing in with it.
Engine::Routine LeaderboardMgr::LoginAndLinkGoogleRoutine(Engine::Ref<LeaderboardMgr> self) {
    Engine::Debug::Log("LoginAndLinkGoogle");
    Sdk::Future<Sdk::SignIn::SignInStatus> auth = self->GameServices().Authenticate();
    Engine::WaitUntil authenticated = Arrival(auth);
    co_await authenticated;
    if (!self) co_return;
    if (const auto status = *auth.Result(); status != Sdk::SignIn::SignInStatus::Success) {
        Engine::Debug::Log("LoginAndLinkGoogle " + std::string(Sdk::SignIn::SignInStatusName(status)));
        co_return;
    }
    Sdk::Future<std::string> access = self->GameServices().RequestServerSideAccess(true);
    Engine::WaitUntil coded = Arrival(access);
    co_await coded;
    if (!self) co_return;
    self->token = *access.Result();
    self->LinkWithGooglePlayGamesAsync(self->token);
}

void LeaderboardMgr::LinkWithGooglePlayGamesAsync(const std::string& code) {
    StartCoroutine(LinkRoutine(this, code));
}

Engine::Routine LeaderboardMgr::LinkRoutine(Engine::Ref<LeaderboardMgr> self, std::string code) {
    Sdk::Future<ServiceError> link = self->Services().Authentication().LinkWithGooglePlayGamesAsync(code);
    Engine::WaitUntil answered = Arrival(link);
    co_await answered;
    if (!self) co_return;
    const ServiceError error = *link.Result();
    if (!error.failed()) {
        Engine::Debug::Log("Link is successful.");
        // A successful link keeps the current player, so no new sign-in follows. The record is
        // updated and the player takes the display name of the Google account.
        UserDataMgr::Instance()->OnLinkGoogleAccount();
        const std::string name = self->GameServices().GetUserDisplayName();
        Engine::Debug::Log("LinkWithGooglePlayGamesAsync " + name);
        self->UpdatePlayerName(name);
        co_return;
    }
    // The Google account already belongs to another player, so the routine switches to that player
    // with the same code. Passing true makes the record note the link, but not before that sign-in
    // has succeeded.
    if (error.kind == Sdk::Online::ErrorKind::Authentication &&
        error.code == ErrorCode::AccountAlreadyLinked) {
        Engine::Debug::LogError("This user is already linked with another account. Log in instead.");
        self->StartCoroutine(SignInWithCodeRoutine(self, code, true));
        co_return;
    }
    // Other failures are shown to the player with the service's own message, as well as logged.
    UIManager::Instance()->ShowMessageDialog(LocalizeMgr::Instance()->GetString("Text_Error"), error.message,
                                             nullptr);
    Engine::Debug::LogError("LinkWithGooglePlayGamesAsync " + error.message);
}

LeaderboardMgr::Answer<LeaderboardMgr::Entry> LeaderboardMgr::AddScore(double score) {
    Answer<Entry> answer = Services().Leaderboards().AddPlayerScoreAsync(LeaderboardId, score, std::nullopt);
    // The callback uses nothing of the manager, so it may run after the manager is gone. An answer
    // that is ok but carries no entry is logged as an error too.
    answer.ContinueWithOnMainThread([](const Result<Entry>& r) {
        if (r.ok() && r.value)
            Engine::Debug::Log(Sdk::Online::ToJson(*r.value));
        else
            Engine::Debug::LogError("AddScore " + r.error.message);
    });
    return answer;
}

LeaderboardMgr::Answer<LeaderboardMgr::Entry> LeaderboardMgr::AddGlobalScore(double score) {
    // ReadRows demands these three keys in each global entry and refuses the whole page if one is
    // missing, so a key changed here has to change there as well. The ids travel as decimal text:
    // avatar 7 is sent as "7" and read back by WholeNumber.
    Sdk::Online::Metadata metadata;
    metadata[METADATA_COUNTRY] = UserDataMgr::Instance()->GetUserData().Country;
    ProfileMgr* profile = ProfileMgr::Instance();
    metadata[METADATA_AVATAR] = std::to_string(profile->data.usingAvatarId);
    metadata[METADATA_FRAME] = std::to_string(profile->data.usingFrameId);
    Answer<Entry> answer =
        Services().Leaderboards().AddPlayerScoreAsync(GlobalLeaderboardId, score, metadata);
    answer.ContinueWithOnMainThread([](const Result<Entry>& r) {
        if (r.ok() && r.value)
            Engine::Debug::Log("AddGlobalScore " + Sdk::Online::ToJson(*r.value));
        else
            Engine::Debug::LogError("AddGlobalScore " + r.error.message);
    });
    return answer;
}

void LeaderboardMgr::OnNewScore(int score) {
    // A score equal to the known global one is not posted: with 500 known, 500 is skipped and 501
    // is sent. The known score is not raised here; LoadOwnEntry sets it from the service's entry.
    if (data.globalScore < score) AddGlobalScore(score);
}

void LeaderboardMgr::GetScores() {
    StartCoroutine(LoadBoard(this, false));
}

void LeaderboardMgr::GetGlobalScores() {
    StartCoroutine(LoadBoard(this, true));
}

std::optional<std::vector<LeaderboardItemData>> LeaderboardMgr::ReadRows(const std::vector<Entry>& entries,
                                                                         bool global, std::string& error) {
    // Rows are gathered in a local list and handed over when the whole page has been read. One bad
    // global entry gives no rows at all, with the reason in error.
    std::vector<LeaderboardItemData> rows;
    for (const Entry& entry : entries) {
        LeaderboardItemData row;
        row.playerId = entry.playerId;
        // Names travel with '|' for each space; both boards show them with their spaces.
        row.playerName = DecodeName(entry.playerName);
        row.score = entry.score;
        row.rank = entry.rank;
        // Weekly entries are posted without metadata, so their rows keep the default country,
        // avatar and frame.
        if (global) {
            Engine::Debug::Log(entry.metadata);
            std::map<std::string, std::string> meta;
            try {
                // The values must be JSON strings: {"avatar":"7"} is read, while {"avatar":7}
                // throws and ends in the handler below, as does text that is not JSON.
                meta = nlohmann::json::parse(entry.metadata).get<std::map<std::string, std::string>>();
            } catch (const std::exception& e) {
                error = "the metadata of " + entry.playerId + " is not a map of texts: " + e.what();
                return std::nullopt;
            }
            auto country = meta.find(METADATA_COUNTRY);
            auto avatar = meta.find(METADATA_AVATAR);
            auto frame = meta.find(METADATA_FRAME);
            if (country == meta.end() || avatar == meta.end() || frame == meta.end()) {
                error = "the metadata of " + entry.playerId + " lacks country, avatar or frameId";
                return std::nullopt;
            }
            // Both ids are written straight into the row, which is dropped if either check fails.
            if (!WholeNumber(avatar->second, row.avatarId) || !WholeNumber(frame->second, row.frameId)) {
                error = "the avatar or frame id of " + entry.playerId + " is no whole number";
                return std::nullopt;
            }
            row.country = country->second;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Engine::Routine LeaderboardMgr::LoadBoard(Engine::Ref<LeaderboardMgr> self, bool global) {
    // These two references choose the board once for the rest of the routine. They point into the
    // manager, so after the wait they must not be touched before self has been tested.
    Engine::DateTime& stamp = global ? self->lastTimeLoadGlobalData : self->lastTimeLoadData;
    std::vector<LeaderboardItemData>& held = global ? self->globalDataList : self->dataList;
    // A call 10 s after the last request shows the rows already held; from 30 s on, a new page is
    // requested. Each board has its own stamp, so loading one does not hold back the other.
    if (SecondsSince(stamp) < MIN_TIME_RELOAD) {
        self->ReloadUI(held);
        co_return;
    }
    // Stamped before the request and not at its answer, so calls made while it is under way do not
    // send another. A request that fails counts towards the 30 s as well.
    stamp = Engine::Clock::Now();
    const std::string board = global ? self->GlobalLeaderboardId : self->LeaderboardId;
    Answer<Sdk::Online::ScoresPage> page =
        self->Services().Leaderboards().GetScoresAsync(board, PAGE_LIMIT, true);
    Engine::WaitUntil answered = Arrival(page);
    co_await answered;
    if (!self) co_return;
    const Result<Sdk::Online::ScoresPage> result = *page.Result();
    const char* name = global ? "GetGlobalScores " : "GetScores ";
    if (!result.ok() || !result.value) {
        Engine::Debug::LogError(name + result.error.message);
        co_return;
    }
    Engine::Debug::Log((global ? "GetGlobalScores " : "") + Sdk::Online::ToJson(*result.value));
    std::string error;
    std::optional<std::vector<LeaderboardItemData>> rows = ReadRows(result.value->results, global, error);
    // A page that does not read whole leaves the rows held before it as they were.
    if (!rows) {
        Engine::Debug::LogError(name + error);
        co_return;
    }
    const std::string me = self->PlayerId();
    bool found = false;
    for (const LeaderboardItemData& row : *rows) {
        // An empty id means nobody is known to be signed in, and must not match a row.
        if (me.empty() || row.playerId != me) continue;
        if (global)
            self->UpdateMyGlobalData(row);
        else
            self->UpdateMyData(row);
        found = true;
    }
    // The move empties rows, so it has to come after the loop that looks for the player's own row.
    held = std::move(*rows);
    // The page ends at 20 entries. A player in place 57 is not on it, so the own entry is
    // requested separately and reaches the screen through UpdateMyDataUI when it arrives.
    if (!found) self->StartCoroutine(LoadOwnEntry(self, global));
    self->ReloadUIImmediate(held);
}

void LeaderboardMgr::GetPlayerScore() {
    StartCoroutine(LoadOwnEntry(this, false));
}

void LeaderboardMgr::GetGlobalPlayerScore() {
    StartCoroutine(LoadOwnEntry(this, true));
}

// Asks for the player's own entry on one board, then updates the record, the own row and the
// screen from it. An ok answer without an entry changes nothing and is logged as "null".
Engine::Routine LeaderboardMgr::LoadOwnEntry(Engine::Ref<LeaderboardMgr> self, bool global) {
    const std::string board = global ? self->GlobalLeaderboardId : self->LeaderboardId;
    Answer<Entry> answer = self->Services().Leaderboards().GetPlayerScoreAsync(board);
    Engine::WaitUntil answered = Arrival(answer);
    co_await answered;
    if (!self) co_return;
    const Result<Entry> result = *answer.Result();
    const std::string prefix = global ? "GetGlobalPlayerScore " : "GetPlayerScore ";
    if (!result.ok()) {
        Engine::Debug::LogError(prefix + result.error.message);
        co_return;
    }
    if (result.value) {
        LeaderboardItemData row;
        UpdateItemDataFromEntry(row, *result.value);
        if (global) {
            // The service's score is a double and the record keeps a whole number, so 1234.9
            // becomes 1234. OnNewScore compares new scores with this value.
            self->data.globalScore = static_cast<int>(result.value->score);
            self->UpdateMyGlobalData(row);
        } else {
            self->data.weeklyScore = static_cast<int>(result.value->score);
            self->UpdateMyData(row);
        }
        self->SaveData();
        self->UpdateMyDataUI(global ? self->myGlobalData : self->myData);
    }
    Engine::Debug::Log(prefix + (result.value ? Sdk::Online::ToJson(*result.value) : std::string("null")));
}

// This is a Task and not a Routine, because LastWeekRankTask awaits the id it returns. A failed
// request and an empty list both give an empty text.
Engine::Task<std::string> LeaderboardMgr::GetLeaderboardVersions(Engine::Ref<LeaderboardMgr> self) {
    if (!self) co_return std::string();
    Answer<std::vector<Sdk::Online::BoardVersion>> answer =
        self->Services().Leaderboards().GetVersionsAsync(self->LeaderboardId);
    auto answered = Engine::Tasks::WaitUntil([answer] { return answer.IsCompleted(); });
    co_await answered;
    const Result<std::vector<Sdk::Online::BoardVersion>> result = *answer.Result();
    if (!result.ok() || !result.value || result.value->empty()) co_return std::string();
    Engine::Debug::Log("GetLeaderboardVersions " + Sdk::Online::ToJson(*result.value));
    co_return result.value->front().id;
}

void LeaderboardMgr::GetLastWeekRank() {
    // Nobody waits for this task; its results are the reward popup and the stamp in the record.
    LastWeekRankTask(this).Forget();
}

Engine::Task<void> LeaderboardMgr::LastWeekRankTask(Engine::Ref<LeaderboardMgr> self) {
    Engine::Debug::Log("GetLastWeekRank");
    // The day is taken in UTC because the saved stamp is in UTC ticks too; local time would shift
    // the comparison by the time zone.
    const Engine::DateTime today = Engine::Clock::UtcNow().Date();
    const Engine::DateTime threshold = today.AddDays(today.DayOfWeek() - 7);
    // A stamp at or after the threshold ends the task before any request is made, which keeps a
    // reward already shown from opening again.
    if (!self || self->data.lastTimeGetLastRank >= threshold.Ticks()) co_return;
    const std::string version = co_await GetLeaderboardVersions(self);
    if (!self) co_return;
    Answer<Entry> answer = self->Services().Leaderboards().GetPlayerScoreAsync(version);
    auto answered = Engine::Tasks::WaitUntil([answer] { return answer.IsCompleted(); });
    co_await answered;
    if (!self) co_return;
    const Result<Entry> result = *answer.Result();
    if (result.ok()) {
        // Without an entry the stamp stays as it was, so a later call asks again.
        if (!result.value) co_return;
        // Ranks count from 0, hence the strict comparison. The stamp below is set for lower places
        // as well, since they have had their answer too.
        if (result.value->rank < LeaderboardConst::TOP3) self->ShowLeaderBoardReward(result.value->rank);
        self->data.lastTimeGetLastRank = Engine::Clock::UtcTicks();
        self->SaveData();
    } else if (result.error.kind == Sdk::Online::ErrorKind::Leaderboards &&
               result.error.code == ErrorCode::LeaderboardNotFound) {
        // A board that does not exist counts as a final answer and is stamped. Other errors leave
        // the stamp alone, so the next call tries again.
        self->data.lastTimeGetLastRank = Engine::Clock::UtcTicks();
        self->SaveData();
    } else {
        Engine::Debug::LogError("GetLastWeekRank " + result.error.message);
    }
}

void LeaderboardMgr::UpdatePlayerName(const std::string& name) {
    Engine::Debug::Log("UpdatePlayerName " + name);
    // Before any sign-in the service has nobody to rename: the name waits for the sign-in.
    if (!Services().Authentication().IsSignedIn()) {
        // Just one name waits: a later call before the sign-in replaces the earlier one.
        pendingName_ = name;
        return;
    }
    StartCoroutine(RenameRoutine(this, name));
}

Engine::Routine LeaderboardMgr::RenameRoutine(Engine::Ref<LeaderboardMgr> self, std::string name) {
    Answer<std::string> answer = self->Services().Authentication().UpdatePlayerNameAsync(EncodeName(name));
    Engine::WaitUntil answered = Arrival(answer);
    co_await answered;
    if (!self) co_return;
    const Result<std::string> result = *answer.Result();
    if (!result.ok() || !result.value) {
        Engine::Debug::LogError("UpdatePlayerName " + result.error.message);
        co_return;
    }
    // The rows take the name the service answered with, not the one asked for, as the two may
    // differ.
    const std::string stored = DecodeName(*result.value);
    const std::string me = self->PlayerId();
    // Looked up after the wait, because the screen may have been closed or opened while the
    // request was under way.
    LeaderboardsUI* screen = self->ScreenShown() ? self->ui.Get() : nullptr;
    // The player can be on both boards, so both lists are corrected. The screen is updated just
    // for the board it currently shows; the other list has the new name ready for its next
    // display.
    for (auto [rows, type] : {std::pair{&self->dataList, LeaderboadType::WEEKLY},
                              std::pair{&self->globalDataList, LeaderboadType::GLOBAL}}) {
        auto it = std::find_if(rows->begin(), rows->end(), [&](const auto& r) { return r.playerId == me; });
        if (it == rows->end()) continue;
        it->playerName = stored;
        if (screen && screen->CurLeaderboardType() == type) screen->UpdateMyData(*it);
    }
}

void LeaderboardMgr::ShowUI() {
    UIManager::Instance()->ShowPopup(GameConst::Popup::LEADERBOARDS_UI);
}

void LeaderboardMgr::ShowLeaderBoardReward(int rank) {
    PopupInfo info;
    // The popup receives the rank as it is, counted from 0, under the common info key.
    info.Add(GameConst::POPUP_INFO, rank);
    UIManager::Instance()->ShowPopup(GameConst::Popup::LEADERBOARDS_REWARD, std::move(info));
}

LeaderboardsUI* LeaderboardMgr::UI() const {
    return ui.Get();
}

void LeaderboardMgr::UI(LeaderboardsUI* screen) {
    ui = screen;
}

bool LeaderboardMgr::ScreenShown() const {
    // The screen may have been destroyed since it registered itself, so the reference is tested
    // before it is asked whether it is active.
    LeaderboardsUI* screen = ui.Get();
    return screen && screen->isActiveAndEnabled();
}

void LeaderboardMgr::ShowRows(const std::vector<LeaderboardItemData>& rows, float delay) {
    // With the screen hidden nothing is lost: the rows stay in the manager's lists for a later
    // call.
    if (!ScreenShown()) return;
    LeaderboardsUI* screen = ui.Get();
    // The screen gets its rows before it is told to rebuild from them, and the appear effect
    // starts last, when the list and the own row are in place.
    screen->DataList(rows);
    screen->ReloadData();
    const std::string me = PlayerId();
    for (const LeaderboardItemData& row : rows)
        if (!me.empty() && row.playerId == me) screen->UpdateMyData(row);
    screen->StartEffectAppear(delay);
}

void LeaderboardMgr::ReloadUI(const std::vector<LeaderboardItemData>& rows) {
    // Rows that were already held appear after the longer delay, 0.35 against 0.1 for rows that
    // have just been loaded.
    ShowRows(rows, 0.35f);
}

void LeaderboardMgr::ReloadUIImmediate(const std::vector<LeaderboardItemData>& rows) {
    ShowRows(rows, 0.1f);
}

void LeaderboardMgr::UpdateMyDataUI(const LeaderboardItemData& row) {
    // ScreenShown has already ruled out a null screen, so ui can be used directly.
    if (ScreenShown()) ui->UpdateMyData(row);
}

// Fills the five board fields, with the name decoded. The entry's metadata is not read, so
// country, avatar and frame stay as they are in the row.
void LeaderboardMgr::UpdateItemDataFromEntry(LeaderboardItemData& row, const Entry& entry) {
    row.playerId = entry.playerId;
    row.playerName = DecodeName(entry.playerName);
    row.score = entry.score;
    row.rank = entry.rank;
    row.tier = entry.tier;
}

namespace {

// The own rows take the board's five fields only; what else a row holds stays as it was.
void CopyBoardFields(LeaderboardItemData& to, const LeaderboardItemData& from) {
    to.playerId = from.playerId;
    to.playerName = from.playerName;
    to.score = from.score;
    to.rank = from.rank;
    to.tier = from.tier;
}

}  // namespace

void LeaderboardMgr::UpdateMyData(const LeaderboardItemData& row) {
    CopyBoardFields(myData, row);
}

void LeaderboardMgr::UpdateMyGlobalData(const LeaderboardItemData& row) {
    CopyBoardFields(myGlobalData, row);
}

void LeaderboardMgr::SaveData() {
    // Changes to data last beyond this run only after this call, so code that sets the mark, a
    // score or the rank stamp calls it afterwards.
    JsonRecord::Save(GameConst::LEADERBOARD_DATA, data);
}

void LeaderboardMgr::Parse(const std::string& text) {
    // Replaces the whole record in memory with the one read from text, without storing it. The
    // callback supplies a fresh record as the fallback.
    data = RecordHolder::ReadOrNew<LeaderboardData>(GameConst::LEADERBOARD_DATA, text,
                                                    [] { return LeaderboardData{}; });
}

void LeaderboardMgr::LoadData() {
    // Does the same as Parse, but takes the text from the stored record instead of from the
    // caller.
    data = RecordHolder::LoadOrNew<LeaderboardData>(GameConst::LEADERBOARD_DATA,
                                                    [] { return LeaderboardData{}; });
}
