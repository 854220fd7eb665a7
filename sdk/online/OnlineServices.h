#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::Online {

// Which family an error belongs to: the authentication service's own errors, a request that
// failed on its way (no network, no session), or the leaderboard service's errors.
enum class ErrorKind { None, Authentication, RequestFailed, Leaderboards };

// The code of an authentication or request error, or the reason of a leaderboard error.
enum class ErrorCode {
    None,
    ServicesNotInitialized,
    NetworkError,
    NotSignedIn,
    AccountAlreadyLinked,
    InvalidProviderToken,
    InvalidParameters,
    LeaderboardNotFound,
    Unknown,
};
std::string_view ErrorCodeName(ErrorCode code);

struct ServiceError {
    ErrorKind kind = ErrorKind::None;
    ErrorCode code = ErrorCode::None;
    std::string message;

    bool failed() const { return kind != ErrorKind::None; }
};

// A call's answer: the value, or the error that took its place.
template <typename T>
struct Result {
    std::optional<T> value;
    ServiceError error;

    bool ok() const { return !error.failed(); }
};

// One row of a board as the service hands it out. `metadata` is the JSON text posted with the
// score (empty when there is none or it was not asked for).
struct PlayerEntry {
    std::string playerId;
    std::string playerName;
    int rank = 0;  // 0 for the first place
    double score = 0;
    std::string tier;
    std::string updatedTime;
    std::string metadata;
};
// The entry as the service writes it in its answers.
std::string ToJson(const PlayerEntry& entry);

struct ScoresPage {
    int offset = 0;
    int limit = 0;
    int total = 0;
    std::vector<PlayerEntry> results;
};
std::string ToJson(const ScoresPage& page);

// An archived period of a board (the weekly board keeps its past weeks), newest first.
struct BoardVersion {
    std::string id;
    std::string start;
    std::string end;
};
std::string ToJson(const std::vector<BoardVersion>& versions);

using Metadata = std::map<std::string, std::string>;

// The signed-in player's identity and the sign-in calls. The events are raised on the service's
// thread; the sign-in's future completes after them.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    virtual Future<ServiceError> SignInAnonymouslyAsync() = 0;
    virtual Future<ServiceError> SignInWithGooglePlayGamesAsync(const std::string& serverCode) = 0;
    virtual Future<ServiceError> LinkWithGooglePlayGamesAsync(const std::string& serverCode) = 0;
    // The name as stored, with the service's "#nnnn" suffix.
    virtual Future<Result<std::string>> UpdatePlayerNameAsync(const std::string& name) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;

    // Listener ids are never 0.
    virtual int AddSignedInListener(std::function<void()> listener) = 0;
    virtual int AddSignInFailedListener(std::function<void(const ServiceError&)> listener) = 0;
    virtual void RemoveListener(int id) = 0;
};

// Boards by id. A board id may also name one of a board's archived versions.
class ILeaderboardsService {
public:
    virtual ~ILeaderboardsService() = default;
    virtual Future<Result<PlayerEntry>> AddPlayerScoreAsync(const std::string& boardId, double score,
                                                            const std::optional<Metadata>& metadata) = 0;
    virtual Future<Result<ScoresPage>> GetScoresAsync(const std::string& boardId, int limit,
                                                      bool includeMetadata) = 0;
    // No entry (the player has not posted to the board) is an answer without error or value.
    virtual Future<Result<PlayerEntry>> GetPlayerScoreAsync(const std::string& boardId) = 0;
    virtual Future<Result<std::vector<BoardVersion>>> GetVersionsAsync(const std::string& boardId) = 0;
};

// The online services: initialised once, then authentication and leaderboards.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;
    virtual Future<ServiceError> InitializeAsync() = 0;
    virtual bool IsInitialized() const = 0;
    virtual IAuthenticationService& Authentication() = 0;
    virtual ILeaderboardsService& Leaderboards() = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Online
