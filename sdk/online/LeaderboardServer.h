#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/online/OnlineServices.h"

namespace Sdk::Online {

// What the local online service keeps on its side: the players (anonymous or linked to a
// game-services account), this device's session, and the boards with their scores. The weekly
// board starts a new version every Monday at 00:00 UTC and keeps the past ones; the global board
// never resets. Seeded with rival players, who post again each new week. Not thread-safe: the
// stand-in holds its lock around every call. Times are UTC ticks.
class LeaderboardServer {
public:
    static constexpr const char* kFileName = "leaderboard_server.json";
    static constexpr const char* kWeeklyBoard = "FennoWeekly";
    static constexpr const char* kGlobalBoard = "FennoGlobal";
    static constexpr const char* kCodePrefix = "gpgs:";
    static constexpr int kKeptVersions = 4;
    static constexpr int kMaxNameLength = 50;

    struct Player {
        std::string id;
        std::string name;
        std::string gamesAccount;  // empty: not linked
    };
    struct Score {
        std::string playerId;
        double score = 0;
        std::string metadata;
        std::int64_t updatedTicks = 0;
    };
    struct Version {
        std::string id;
        std::int64_t startTicks = 0;
        std::int64_t endTicks = 0;
        std::vector<Score> scores;
    };
    struct Board {
        std::string id;
        bool weekly = false;
        std::string versionId;
        std::int64_t versionStartTicks = 0;
        std::vector<Score> scores;
        std::vector<Version> archived;  // newest first
    };

    // A fresh server with the rivals' scores of the week of `nowTicks`.
    explicit LeaderboardServer(std::int64_t nowTicks);

    // Where the server is kept; empty keeps it in memory only. A stored server is read from
    // there; a damaged one is set aside beside it (one log line) and a fresh one is seeded.
    void Open(const std::filesystem::path& file, std::int64_t nowTicks);
    void Save() const;
    // Replaces the server with the one stored in `text`; false, with `error` saying why and the
    // server unchanged, when the text does not hold one whole.
    bool FromText(const std::string& text, std::string& error);
    std::string ToText() const;

    // Sign-in. Each returns the signed-in player's id or an error; the session is remembered.
    Result<std::string> SignInAnonymously(std::int64_t nowTicks);
    Result<std::string> SignInWithCode(const std::string& code, std::int64_t nowTicks);
    ServiceError Link(const std::string& playerId, const std::string& code);
    Result<std::string> Rename(const std::string& playerId, const std::string& name);
    std::optional<std::string> Session() const { return session_; }
    const Player* FindPlayer(const std::string& id) const;

    Result<PlayerEntry> AddScore(const std::string& playerId, const std::string& boardId, double score,
                                 const std::string& metadata, std::int64_t nowTicks);
    Result<ScoresPage> Scores(const std::string& boardId, int limit, bool includeMetadata,
                              std::int64_t nowTicks);
    Result<PlayerEntry> PlayerScore(const std::string& playerId, const std::string& boardId,
                                    std::int64_t nowTicks);
    Result<std::vector<BoardVersion>> Versions(const std::string& boardId, std::int64_t nowTicks);

    const std::vector<Player>& Players() const { return players_; }
    const Board* FindBoard(const std::string& id) const;
    // Tests: a rival with these scores on both boards and this metadata.
    void AddRival(const std::string& name, double weekly, double global, const std::string& metadata,
                  std::int64_t nowTicks);

    static std::int64_t WeekStart(std::int64_t ticks);
    // The suffix the service gives a player's name, the same for every rename: "#" and 4 digits.
    static std::string NameSuffix(const std::string& playerId);

private:
    Board* BoardById(const std::string& id);
    void Roll(Board& board, std::int64_t nowTicks);
    void SeedRivalWeek(Board& board);
    std::string NewPlayerId(std::int64_t nowTicks);
    PlayerEntry EntryOf(const std::vector<Score>& ranked, size_t index, bool includeMetadata) const;
    static void Rank(std::vector<Score>& scores);

    std::filesystem::path file_;
    std::vector<Player> players_;
    std::vector<Board> boards_;
    std::optional<std::string> session_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Sdk::Online
