/*
 * Simulates sign-in and leaderboard services against a server object held in this process. Each
 * asynchronous method notes its call in the journal, settles at once through Refusal whether the
 * call fails, then leaves Answer to run the actual work after the latency. That work takes mutex_,
 * which guards the server, the session, the scripted failures and the listeners. The mutex is not
 * recursive, so Refusal, SignedIn and SignInFailed, which lock it themselves, must be called with
 * it free. Initialisation has to be answered, and then a sign-in, before the board calls get
 * through.
 */
#include "sdk/online/LocalOnlineServices.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/time/Clock.h"

namespace Sdk::Online {
namespace {

using Json = nlohmann::ordered_json;

std::int64_t Now() {
    return Engine::Clock::UtcTicks();
}

// These names must match the strings the board methods pass to Refusal. A board call missing from
// this list would get authentication or request errors instead of leaderboard ones.
bool IsBoardCall(const std::string& call) {
    return call == "AddPlayerScore" || call == "GetScores" || call == "GetPlayerScore" ||
           call == "GetVersions";
}

std::string MessageOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::ServicesNotInitialized:
            return "The online services are not initialized.";
        case ErrorCode::NetworkError:
            return "No internet connection.";
        case ErrorCode::NotSignedIn:
            return "The player is not signed in.";
        case ErrorCode::AccountAlreadyLinked:
            return "The game-services account is already linked to another player.";
        case ErrorCode::InvalidProviderToken:
            return "The game-services code is not valid.";
        case ErrorCode::InvalidParameters:
            return "The request's parameters are not valid.";
        case ErrorCode::LeaderboardNotFound:
            return "Leaderboard not found.";
        // Codes without a text of their own leave the switch and share the general message below.
        case ErrorCode::Unknown:
        case ErrorCode::None:
            break;
    }
    return "The service could not answer.";
}

// Board calls raise leaderboard errors; the others raise authentication errors, or a request
// failure when the request never got an answer.
ServiceError ErrorFor(const std::string& call, ErrorCode code) {
    // For NetworkError, "GetScores" gives Leaderboards and "UpdatePlayerName" gives RequestFailed;
    // for InvalidParameters, "UpdatePlayerName" stays with Authentication. The kind is never None
    // here, so failed() holds for the result whatever the code is.
    ErrorKind kind = ErrorKind::Authentication;
    if (IsBoardCall(call))
        kind = ErrorKind::Leaderboards;
    else if (code == ErrorCode::NetworkError || code == ErrorCode::ServicesNotInitialized ||
             code == ErrorCode::Unknown)
        kind = ErrorKind::RequestFailed;
    return {kind, code, MessageOf(code)};
}

// Absent metadata gives an empty string, while a present but empty map gives "{}", so the two stay
// distinct. The map iterates in key order, so {b:2, a:1} is written as {"a":"1","b":"2"}.
std::string MetadataText(const std::optional<Metadata>& metadata) {
    if (!metadata) return {};
    Json j = Json::object();
    for (const auto& [k, v] : *metadata) j[k] = v;
    return j.dump();
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run. SignInFailed writes
// these names to the journal.
std::string_view ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::None:
            return "None";
        case ErrorCode::ServicesNotInitialized:
            return "ServicesNotInitialized";
        case ErrorCode::NetworkError:
            return "NetworkError";
        case ErrorCode::NotSignedIn:
            return "NotSignedIn";
        case ErrorCode::AccountAlreadyLinked:
            return "AccountAlreadyLinked";
        case ErrorCode::InvalidProviderToken:
            return "InvalidProviderToken";
        case ErrorCode::InvalidParameters:
            return "InvalidParameters";
        case ErrorCode::LeaderboardNotFound:
            return "LeaderboardNotFound";
        case ErrorCode::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

std::string ToJson(const PlayerEntry& e) {
    Json j = Json::object();
    j["playerId"] = e.playerId;
    j["playerName"] = e.playerName;
    j["rank"] = e.rank;
    j["score"] = e.score;
    // An empty tier is written as null rather than as an empty string.
    j["tier"] = e.tier.empty() ? Json(nullptr) : Json(e.tier);
    j["updatedTime"] = e.updatedTime;
    // The metadata is already JSON text and goes in as a string, not as a nested object: {"a":"1"}
    // appears as "{\"a\":\"1\"}", and a reader has to parse it a second time.
    j["metadata"] = e.metadata.empty() ? Json(nullptr) : Json(e.metadata);
    return j.dump();
}

std::string ToJson(const ScoresPage& page) {
    Json results = Json::array();
    // Each row goes through the single-entry ToJson and is parsed back, so a row in a page has the
    // same fields and nulls as an entry written alone. Pushing the text itself would give an array
    // of strings.
    for (const PlayerEntry& e : page.results) results.push_back(Json::parse(ToJson(e)));
    Json j = Json::object();
    j["offset"] = page.offset;
    j["limit"] = page.limit;
    j["total"] = page.total;
    j["results"] = results;
    return j.dump();
}

std::string ToJson(const std::vector<BoardVersion>& versions) {
    Json list = Json::array();
    // The JSON library reads a list of pairs that each begin with a string as one object, so each
    // version becomes {"id":…,"start":…,"end":…}. No versions give "[]".
    for (const BoardVersion& v : versions) list.push_back({{"id", v.id}, {"start", v.start}, {"end", v.end}});
    return list.dump();
}

// dispatcher_ is declared last in the class, so the fields its answers use are built before it and
// destroyed after it.
LocalOnlineServices::LocalOnlineServices() : server_(Now()), dispatcher_("online", Delivery::Worker) {}

void LocalOnlineServices::SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    // The empty case is tested because an empty path joined with the file name would give the bare
    // name, a file in the working directory.
    server_.Open(folder.empty() ? std::filesystem::path() : folder / LeaderboardServer::kFileName, Now());
}

// Failures queue up per call name: two scripted for "GetScores" fail the next two such calls and
// the third goes on to the ordinary checks. The name must be spelled exactly as the method passes
// it to Refusal, or the entry is never used.
void LocalOnlineServices::ScriptFailure(const std::string& call, ErrorCode code) {
    std::lock_guard lock(mutex_);
    scripted_[call].push_back(code);
}

// f runs with mutex_ held, so it must work on the server it is given and not call back into
// methods of this class that lock, such as PlayerName. The server is saved afterwards even if f
// only read from it.
void LocalOnlineServices::WithServer(const std::function<void(LeaderboardServer&)>& f) {
    std::lock_guard lock(mutex_);
    f(server_);
    server_.Save();
}

// The order of the checks decides which error wins: scripted, network, initialisation, session.
// The state is judged when the call is made, so a GetScores issued right after InitializeAsync,
// before that has been answered, is refused with ServicesNotInitialized.
std::optional<ServiceError> LocalOnlineServices::Refusal(const std::string& call, bool needsSession) {
    std::lock_guard lock(mutex_);
    // A used-up queue stays in the map, so finding the name is not enough and the queue must be
    // tested for being empty too. A scripted failure is consumed even when the device is offline.
    if (auto it = scripted_.find(call); it != scripted_.end() && !it->second.empty()) {
        const ErrorCode code = it->second.front();
        it->second.pop_front();
        return ErrorFor(call, code);
    }
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable)
        return ErrorFor(call, ErrorCode::NetworkError);
    // "Initialize" is exempt because its own answer is what sets the flag.
    if (call != "Initialize" && !initialized_) return ErrorFor(call, ErrorCode::ServicesNotInitialized);
    if (needsSession && !playerId_) return ErrorFor(call, ErrorCode::NotSignedIn);
    return std::nullopt;
}

template <typename T>
Future<T> LocalOnlineServices::Answer(const std::string& call, std::function<T()> produce) {
    return dispatcher_.Resolve<T>(call, latencyMs_,
                                  [produce = std::move(produce)]() -> std::optional<T> { return produce(); });
}

Future<ServiceError> LocalOnlineServices::InitializeAsync() {
    dispatcher_.Record("Initialize");
    std::optional<ServiceError> refused = Refusal("Initialize", false);
    // The flag is set when the answer runs, not when the call is made. A second initialisation
    // sets it again without harm, and the empty ServiceError returned has kind None, which means
    // success.
    return Answer<ServiceError>("Initialize", [this, refused]() -> ServiceError {
        if (refused) return *refused;
        std::lock_guard lock(mutex_);
        initialized_ = true;
        return {};
    });
}

bool LocalOnlineServices::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalOnlineServices::SignedIn(const std::string& playerId) {
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(mutex_);
        playerId_ = playerId;
        // The listeners are copied under the lock and called after it is released, so they may use
        // PlayerId or RemoveListener without deadlock. One removed after the copy is still called
        // this time. The map's order makes them run in order of registration.
        for (const auto& [id, l] : signedInListeners_) listeners.push_back(l);
    }
    dispatcher_.journal().RecordCallback("SignedIn", {playerId});
    for (const auto& l : listeners) l();
}

// playerId_ is left alone, so a failed attempt keeps a player who was already signed in.
void LocalOnlineServices::SignInFailed(const ServiceError& error) {
    std::vector<std::function<void(const ServiceError&)>> listeners;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, l] : failedListeners_) listeners.push_back(l);
    }
    dispatcher_.journal().RecordCallback("SignInFailed", {std::string(ErrorCodeName(error.code))});
    for (const auto& l : listeners) l(error);
}

Future<ServiceError> LocalOnlineServices::SignIn(const std::string& call,
                                                 std::function<Result<std::string>(LeaderboardServer&)> how) {
    // A refusal is not returned straight away: it travels into the answer, so the failure
    // listeners hear of it after the latency like a failure from the server.
    std::optional<ServiceError> refused = Refusal(call, false);
    return Answer<ServiceError>(call, [this, refused, how = std::move(how)]() -> ServiceError {
        Result<std::string> result;
        if (refused) {
            result.error = *refused;
        } else {
            // The lock ends with this block because SignInFailed and SignedIn below take it again.
            // Both run the listeners before the answer returns.
            std::lock_guard lock(mutex_);
            result = how(server_);
            server_.Save();
        }
        if (!result.ok() || !result.value) {
            SignInFailed(result.error);
            return result.error;
        }
        SignedIn(*result.value);
        return {};
    });
}

Future<ServiceError> LocalOnlineServices::SignInAnonymouslyAsync() {
    dispatcher_.Record("SignInAnonymously");
    // Now() is read inside the lambda, so the server sees the time of the answer, after the
    // latency, not that of the call.
    return SignIn("SignInAnonymously", [](LeaderboardServer& s) { return s.SignInAnonymously(Now()); });
}

Future<ServiceError> LocalOnlineServices::SignInWithGooglePlayGamesAsync(const std::string& serverCode) {
    dispatcher_.Record("SignInWithGooglePlayGames", {serverCode});
    // The code is captured by value, as the caller's string may be gone when the answer runs.
    return SignIn("SignInWithGooglePlayGames",
                  [serverCode](LeaderboardServer& s) { return s.SignInWithCode(serverCode, Now()); });
}

Future<ServiceError> LocalOnlineServices::LinkWithGooglePlayGamesAsync(const std::string& serverCode) {
    dispatcher_.Record("LinkWithGooglePlayGames", {serverCode});
    std::optional<ServiceError> refused = Refusal("LinkWithGooglePlayGames", true);
    return Answer<ServiceError>("LinkWithGooglePlayGames", [this, refused, serverCode]() -> ServiceError {
        if (refused) return *refused;
        std::lock_guard lock(mutex_);
        // Refusal looked at the session when the call was made; this test protects the dereference
        // below. The account is linked to whoever is signed in when the answer runs. Linking
        // changes neither playerId_ nor calls the listeners.
        if (!playerId_) return ErrorFor("LinkWithGooglePlayGames", ErrorCode::NotSignedIn);
        ServiceError error = server_.Link(*playerId_, serverCode);
        server_.Save();
        return error;
    });
}

Future<Result<std::string>> LocalOnlineServices::UpdatePlayerNameAsync(const std::string& name) {
    dispatcher_.Record("UpdatePlayerName", {name});
    std::optional<ServiceError> refused = Refusal("UpdatePlayerName", true);
    return Answer<Result<std::string>>("UpdatePlayerName", [this, refused, name]() -> Result<std::string> {
        // Results are filled in the order value, error, so a refusal leaves the value empty.
        if (refused) return {std::nullopt, *refused};
        std::lock_guard lock(mutex_);
        if (!playerId_) return {std::nullopt, ErrorFor("UpdatePlayerName", ErrorCode::NotSignedIn)};
        Result<std::string> stored = server_.Rename(*playerId_, name);
        server_.Save();
        return stored;
    });
}

bool LocalOnlineServices::IsSignedIn() const {
    std::lock_guard lock(mutex_);
    return playerId_.has_value();
}

std::string LocalOnlineServices::PlayerId() const {
    std::lock_guard lock(mutex_);
    return playerId_.value_or("");
}

std::string LocalOnlineServices::PlayerName() const {
    std::lock_guard lock(mutex_);
    if (!playerId_) return {};
    const LeaderboardServer::Player* p = server_.FindPlayer(*playerId_);
    // p points into the server, so the name is copied out while the lock is still held.
    return p ? p->name : std::string();
}

int LocalOnlineServices::AddSignedInListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    // Both kinds of listener draw from one counter that starts at 1, so an id is in at most one of
    // the maps. That lets RemoveListener erase from both: with a signed-in listener 1 and a failed
    // listener 2, RemoveListener(2) leaves 1 in place.
    const int id = nextListener_++;
    signedInListeners_[id] = std::move(listener);
    return id;
}

int LocalOnlineServices::AddSignInFailedListener(std::function<void(const ServiceError&)> listener) {
    std::lock_guard lock(mutex_);
    const int id = nextListener_++;
    failedListeners_[id] = std::move(listener);
    return id;
}

void LocalOnlineServices::RemoveListener(int id) {
    std::lock_guard lock(mutex_);
    signedInListeners_.erase(id);
    failedListeners_.erase(id);
}

Future<Result<PlayerEntry>> LocalOnlineServices::AddPlayerScoreAsync(
    const std::string& boardId, double score, const std::optional<Metadata>& metadata) {
    const std::string text = MetadataText(metadata);
    // The score is journaled in its JSON form, so 3 appears as "3.0" and 12.5 as "12.5".
    dispatcher_.Record("AddPlayerScore", {boardId, Json(score).dump(), text});
    std::optional<ServiceError> refused = Refusal("AddPlayerScore", true);
    return Answer<Result<PlayerEntry>>("AddPlayerScore", [this, refused, boardId, score, text]() {
        if (refused) return Result<PlayerEntry>{std::nullopt, *refused};
        std::lock_guard lock(mutex_);
        Result<PlayerEntry> entry = server_.AddScore(playerId_.value_or(""), boardId, score, text, Now());
        server_.Save();
        return entry;
    });
}

Future<Result<ScoresPage>> LocalOnlineServices::GetScoresAsync(const std::string& boardId, int limit,
                                                               bool includeMetadata) {
    dispatcher_.Record("GetScores", {boardId, std::to_string(limit), includeMetadata ? "metadata" : ""});
    std::optional<ServiceError> refused = Refusal("GetScores", true);
    return Answer<Result<ScoresPage>>("GetScores", [this, refused, boardId, limit, includeMetadata]() {
        if (refused) return Result<ScoresPage>{std::nullopt, *refused};
        std::lock_guard lock(mutex_);
        // The page is built when the answer runs, so it can include scores stored during the
        // latency. The limit reaches the server as the caller gave it.
        return server_.Scores(boardId, limit, includeMetadata, Now());
    });
}

Future<Result<PlayerEntry>> LocalOnlineServices::GetPlayerScoreAsync(const std::string& boardId) {
    dispatcher_.Record("GetPlayerScore", {boardId});
    std::optional<ServiceError> refused = Refusal("GetPlayerScore", true);
    return Answer<Result<PlayerEntry>>("GetPlayerScore", [this, refused, boardId]() {
        if (refused) return Result<PlayerEntry>{std::nullopt, *refused};
        std::lock_guard lock(mutex_);
        // A caller must test the value as well as ok(), since a player without a score is not an
        // error.
        return server_.PlayerScore(playerId_.value_or(""), boardId, Now());
    });
}

Future<Result<std::vector<BoardVersion>>> LocalOnlineServices::GetVersionsAsync(const std::string& boardId) {
    dispatcher_.Record("GetVersions", {boardId});
    std::optional<ServiceError> refused = Refusal("GetVersions", true);
    return Answer<Result<std::vector<BoardVersion>>>("GetVersions", [this, refused, boardId]() {
        if (refused) return Result<std::vector<BoardVersion>>{std::nullopt, *refused};
        std::lock_guard lock(mutex_);
        return server_.Versions(boardId, Now());
    });
}

}  // namespace Sdk::Online
