/*
 * Signs players in, keeps each player's best score per board and answers ranking queries, all from
 * memory. Calls find a board by id, let Roll archive a finished week and seed the next, then read
 * or change the scores; Rank keeps them in the order from which EntryOf takes a player's rank.
 * Time comes in as an argument, so a new week begins only when such a call arrives. ToText and
 * FromText turn the whole state into JSON and back, and Open and Save tie it to a file. Sign-ins,
 * renames and scores change memory only, so the caller must call Save to keep them.
 */
#include "sdk/online/LeaderboardServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/time/DateTime.h"

namespace Sdk::Online {
namespace {

using Json = nlohmann::ordered_json;
using Engine::DateTime;

// The constructor copies the rows onto the global board without ranking them, so they must stay in
// descending order of global.
struct Rival {
    const char* name;  // as the service stores it: spaces sent as '|', with its suffix
    // Country, avatar and frame reach clients only through RivalMetadata, on the global board;
    // weekly rival scores carry empty metadata.
    const char* country;
    int avatar;
    int frame;
    // The score on the global board. The weekly one is not stored here, as SeedRivalWeek computes
    // it.
    double global;
};

// The players already on the boards of a fresh server.
constexpr Rival kRivals[] = {
    {"Mia|Chen#4410", "us", 1, 1, 9840},    {"Lucas#0193", "br", 2, 6, 9315},
    {"Sofia|Rossi#7721", "it", 3, 5, 8970}, {"Kenji#5532", "jp", 4, 4, 8620},
    {"Amara#1207", "gb", 5, 3, 8105},       {"Noah|Brooks#3318", "ca", 6, 2, 7790},
    {"Lena#8842", "de", 7, 1, 7410},        {"Mateo#2675", "es", 8, 6, 7050},
    {"Yuki|Tanaka#9051", "jp", 1, 5, 6720}, {"Olivia#6634", "fr", 2, 4, 6380},
    {"Ravi#4127", "in", 3, 3, 5995},        {"Maximilian|Vandermeer#1180", "nl", 4, 2, 5640},
    {"Hugo|Martin#7406", "fr", 5, 1, 5230}, {"Zara#5188", "se", 6, 6, 4870},
    {"Finn#2049", "ie", 7, 5, 4515},        {"Ines|Costa#6673", "br", 8, 4, 4120},
    {"Omar#8215", "in", 1, 3, 3760},        {"Chloe#1934", "ca", 2, 2, 3390},
    {"Tomas#7560", "pl", 3, 1, 2980},       {"Aiko#3087", "kr", 4, 6, 2615},
    {"Leo|Novak#9412", "it", 5, 5, 2240},   {"Nora#5826", "se", 6, 4, 1870},
    {"Diego#2741", "es", 7, 3, 1490},       {"Emma|Smith#6158", "gb", 8, 2, 1105},
};
// SeedRivalWeek uses this count for stored servers too, but their players come from the file. A
// row added to the table would get weekly scores there without a player, and so an entry without a
// name.
constexpr int kRivalCount = static_cast<int>(sizeof(kRivals) / sizeof(kRivals[0]));

// The id follows the row's position: row 0 is "rival-01". Stored scores and players refer to these
// ids, so moving rows would give a rival another one's stored name.
std::string RivalId(int i) {
    char id[24];
    std::snprintf(id, sizeof id, "rival-%02d", i + 1);
    return id;
}

// Avatar and frame are written as JSON strings, not numbers: the first row gives
// {"country":"us","avatar":"1","frameId":"1"}.
std::string RivalMetadata(const Rival& r) {
    Json j = Json::object();
    j["country"] = r.country;
    j["avatar"] = std::to_string(r.avatar);
    j["frameId"] = std::to_string(r.frame);
    return j.dump();
}

// The "Z" is fixed text, so the ticks must already be UTC. Parts of a second are dropped: rivals
// stamped a few ticks apart show the same time.
std::string IsoTime(std::int64_t ticks) {
    DateTime t(ticks);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

// A week starting on Monday 1 January 2024 gives "FennoWeekly_2024-01-01". PlayerScore accepts
// this id once the week is archived, so a change of format would orphan the ids in stored files.
std::string WeeklyVersionId(std::int64_t start) {
    DateTime t(start);
    char text[80];
    std::snprintf(text, sizeof text, "%s_%04d-%02d-%02d", LeaderboardServer::kWeeklyBoard, t.Year(),
                  t.Month(), t.Day());
    return text;
}

ServiceError Error(ErrorKind kind, ErrorCode code, std::string message) {
    return ServiceError{kind, code, std::move(message)};
}

// The game-services account a server code stands for; empty when the code is not one.
std::string AccountOf(const std::string& code) {
    // The account is what stands between the prefix and the next colon: "gpgs:abc:1" and
    // "gpgs:abc" both give "abc", so different codes can stand for one account. "gpgs:" alone
    // gives an empty string, which callers treat as an invalid code.
    const std::string prefix = LeaderboardServer::kCodePrefix;
    if (code.rfind(prefix, 0) != 0) return {};
    const std::string rest = code.substr(prefix.size());
    const size_t colon = rest.find(':');
    return colon == std::string::npos ? rest : rest.substr(0, colon);
}

Json ScoresToJson(const std::vector<LeaderboardServer::Score>& scores) {
    // Starting from an explicit array writes a board without scores as [] and not as null.
    Json list = Json::array();
    for (const auto& s : scores)
        list.push_back({{"playerId", s.playerId},
                        {"score", s.score},
                        {"metadata", s.metadata},
                        {"updated", s.updatedTicks}});
    return list;
}

// Takes the object that holds "scores", a board or an archived version, not the array itself. A
// missing key or a wrong type throws, and FromText turns that into its error text.
std::vector<LeaderboardServer::Score> ScoresFromJson(const Json& list) {
    std::vector<LeaderboardServer::Score> scores;
    for (const Json& s : list.at("scores")) {
        const double score = s.at("score").get<double>();
        // JSON has no text for infinity: such a score could not be written back.
        if (!std::isfinite(score)) throw std::runtime_error("a score is not a finite number");
        scores.push_back({s.at("playerId").get<std::string>(), score, s.at("metadata").get<std::string>(),
                          s.at("updated").get<std::int64_t>()});
    }
    return scores;
}

}  // namespace

LeaderboardServer::LeaderboardServer(std::int64_t nowTicks) {
    // The fields are filled by position, so a change to the order of Board's members must be made
    // here too.
    Board weekly{kWeeklyBoard, true, "", 0, {}, {}};
    weekly.versionStartTicks = WeekStart(nowTicks);
    weekly.versionId = WeeklyVersionId(weekly.versionStartTicks);
    Board global{kGlobalBoard, false, std::string(kGlobalBoard) + "_1", 0, {}, {}};
    for (int i = 0; i < kRivalCount; ++i) {
        const Rival& r = kRivals[i];
        players_.push_back({RivalId(i), r.name, ""});
        // Earlier stamps rank first among equal scores; the rivals were there before anyone.
        global.scores.push_back({RivalId(i), r.global, RivalMetadata(r), weekly.versionStartTicks - 1 + i});
    }
    // The loop above still reads weekly's start, so the board can be moved away only now. It must
    // go in first, since boards_[0] is seeded below as the weekly board.
    boards_.push_back(std::move(weekly));
    boards_.push_back(std::move(global));
    SeedRivalWeek(boards_[0]);
}

std::int64_t LeaderboardServer::WeekStart(std::int64_t ticks) {
    DateTime day = DateTime(ticks).Date();
    // Days count from Sunday as 0, and adding 6 makes Monday the zero: Monday gives 7 % 7 = 0,
    // Wednesday 9 % 7 = 2 and Sunday 6, so Sunday still belongs to the week begun six days before.
    const int sinceMonday = (day.DayOfWeek() + 6) % 7;
    return day.Ticks() - sinceMonday * DateTime::kTicksPerDay;
}

std::string LeaderboardServer::NameSuffix(const std::string& playerId) {
    // This is the 32-bit FNV-1a hash, which relies on unsigned wraparound. Reading the characters
    // as unsigned keeps the result the same where char is signed. Different ids can share a
    // suffix, so it does not identify a player.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : playerId) h = (h ^ c) * 16777619u;
    char suffix[16];
    // Leading zeros keep four digits: a remainder of 42 becomes "#0042".
    std::snprintf(suffix, sizeof suffix, "#%04u", h % 10000u);
    return suffix;
}

// The scores depend only on the week and the row, so seeding the same week again gives the same
// board. The caller must have set versionStartTicks and emptied the scores, because this only
// appends.
void LeaderboardServer::SeedRivalWeek(Board& board) {
    const std::int64_t week = board.versionStartTicks / (7 * DateTime::kTicksPerDay);
    for (int i = 0; i < kRivalCount; ++i) {
        // Each row starts 85 lower and gains 0 to 119. With week * 37 a multiple of 120, rows 0, 1
        // and 2 get 2400, 2315 + 53 = 2368 and 2230 + 106 = 2336. Neighbours' gains differ by +53
        // or -67, less than the step of 85, so the rivals keep their order every week.
        const double score = 2400 - 85 * i + static_cast<double>((week * 37 + i * 53) % 120);
        board.scores.push_back({RivalId(i), score, "", board.versionStartTicks + i});
    }
    Rank(board.scores);
}

// Higher scores come first, then the earlier stamp, then the smaller id, so the order does not
// depend on how entries were added. Scores must not be NaN, which would break the comparison;
// AddScore and ScoresFromJson refuse it.
void LeaderboardServer::Rank(std::vector<Score>& scores) {
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.updatedTicks != b.updatedTicks) return a.updatedTicks < b.updatedTicks;
        return a.playerId < b.playerId;
    });
}

LeaderboardServer::Board* LeaderboardServer::BoardById(const std::string& id) {
    for (Board& b : boards_)
        if (b.id == id) return &b;
    return nullptr;
}

// Does not roll the board, so after a week has ended it still shows the old one until a call that
// takes the time comes in.
const LeaderboardServer::Board* LeaderboardServer::FindBoard(const std::string& id) const {
    for (const Board& b : boards_)
        if (b.id == id) return &b;
    return nullptr;
}

// The pointer leads into players_ and is good only until a player is added or the server is
// replaced.
const LeaderboardServer::Player* LeaderboardServer::FindPlayer(const std::string& id) const {
    for (const Player& p : players_)
        if (p.id == id) return &p;
    return nullptr;
}

void LeaderboardServer::Roll(Board& board, std::int64_t nowTicks) {
    if (!board.weekly) return;
    const std::int64_t start = WeekStart(nowTicks);
    // A clock set back gives an earlier start and changes nothing, so a running week is never
    // replaced by an older one.
    if (start <= board.versionStartTicks) return;
    // Weeks in which nobody called are not archived one by one: after three weeks away, a single
    // version runs from its own start to the current Monday.
    Version past{board.versionId, board.versionStartTicks, start, std::move(board.scores)};
    board.archived.insert(board.archived.begin(), std::move(past));
    // New versions go in at the front, so cutting the tail drops the oldest.
    if (board.archived.size() > static_cast<size_t>(kKeptVersions)) board.archived.resize(kKeptVersions);
    // A moved-from vector has no promised content, and SeedRivalWeek appends, so it is emptied
    // first.
    board.scores.clear();
    board.versionStartTicks = start;
    board.versionId = WeeklyVersionId(start);
    SeedRivalWeek(board);
}

std::string LeaderboardServer::NewPlayerId(std::int64_t nowTicks) {
    // Twenty characters of a mix of the clock and a counter, as opaque as the service's ids.
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The counter makes two ids drawn at the same tick start from different values. It is stored
    // with the server, so it goes on after a restart.
    std::uint64_t x = static_cast<std::uint64_t>(nowTicks) ^ (nextId_++ * 0x9E3779B97F4A7C15ull);
    std::string id;
    for (int i = 0; i < 20; ++i) {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        x ^= x >> 31;
        // The index must stay below the 36 characters, because the array also holds a closing
        // zero.
        id += kDigits[x % 36];
    }
    return id;
}

Result<std::string> LeaderboardServer::SignInAnonymously(std::int64_t nowTicks) {
    // The device's session signs its player in again, linked or not.
    if (session_ && FindPlayer(*session_)) return {*session_, {}};
    Player p{NewPlayerId(nowTicks), "", ""};
    p.name = "Player" + NameSuffix(p.id);
    players_.push_back(p);
    session_ = p.id;
    return {p.id, {}};
}

// Switches the session to the account's player and leaves the previous session's player as it was,
// without merging scores. An unknown account gets a new player who is linked from the start.
Result<std::string> LeaderboardServer::SignInWithCode(const std::string& code, std::int64_t nowTicks) {
    const std::string account = AccountOf(code);
    if (account.empty())
        return {std::nullopt, Error(ErrorKind::Authentication, ErrorCode::InvalidProviderToken,
                                    "The game-services code is not valid.")};
    for (const Player& p : players_) {
        if (p.gamesAccount == account) {
            session_ = p.id;
            return {p.id, {}};
        }
    }
    Player p{NewPlayerId(nowTicks), "", account};
    p.name = "Player" + NameSuffix(p.id);
    players_.push_back(p);
    session_ = p.id;
    return {p.id, {}};
}

// An empty ServiceError means success. Linking the same account again succeeds, and another
// account replaces the one the player had.
ServiceError LeaderboardServer::Link(const std::string& playerId, const std::string& code) {
    const std::string account = AccountOf(code);
    if (account.empty())
        return Error(ErrorKind::Authentication, ErrorCode::InvalidProviderToken,
                     "The game-services code is not valid.");
    Player* self = nullptr;
    // The loop does not stop at the player, since a later one may already hold the account. The
    // account is set only after all have been checked.
    for (Player& p : players_) {
        if (p.id == playerId) self = &p;
        if (p.gamesAccount == account && p.id != playerId)
            return Error(ErrorKind::Authentication, ErrorCode::AccountAlreadyLinked,
                         "The game-services account is already linked to another player.");
    }
    if (!self)
        return Error(ErrorKind::Authentication, ErrorCode::NotSignedIn, "The player is not signed in.");
    self->gamesAccount = account;
    return {};
}

Result<std::string> LeaderboardServer::Rename(const std::string& playerId, const std::string& name) {
    // A suffix typed or sent back by the caller is cut off, so "Ann#1234" becomes "Ann" and gets
    // the player's own suffix again. "#1234" leaves nothing and is refused.
    std::string base = name.substr(0, name.find('#'));
    // Control characters count as spaces here. The unsigned parameter keeps bytes above 127, as in
    // UTF-8 letters, from comparing as negative and being refused.
    const bool spaced = std::any_of(base.begin(), base.end(), [](unsigned char c) { return c <= ' '; });
    if (base.empty() || spaced || base.size() > static_cast<size_t>(kMaxNameLength))
        return {std::nullopt, Error(ErrorKind::Authentication, ErrorCode::InvalidParameters,
                                    "A player name has 1 to 50 characters and no spaces.")};
    for (Player& p : players_) {
        if (p.id != playerId) continue;
        p.name = base + NameSuffix(p.id);
        return {p.name, {}};
    }
    return {std::nullopt,
            Error(ErrorKind::Authentication, ErrorCode::NotSignedIn, "The player is not signed in.")};
}

// The list must already be ranked, because the index becomes the rank, counted from 0. The name is
// looked up now, so archived weeks show a player's current name.
PlayerEntry LeaderboardServer::EntryOf(const std::vector<Score>& ranked, size_t index,
                                       bool includeMetadata) const {
    const Score& s = ranked[index];
    PlayerEntry e;
    e.playerId = s.playerId;
    if (const Player* p = FindPlayer(s.playerId)) e.playerName = p->name;
    e.rank = static_cast<int>(index);
    e.score = s.score;
    e.updatedTime = IsoTime(s.updatedTicks);
    if (includeMetadata) e.metadata = s.metadata;
    return e;
}

Result<PlayerEntry> LeaderboardServer::AddScore(const std::string& playerId, const std::string& boardId,
                                                double score, const std::string& metadata,
                                                std::int64_t nowTicks) {
    if (!std::isfinite(score))
        return {std::nullopt,
                Error(ErrorKind::Leaderboards, ErrorCode::InvalidParameters, "A score is a finite number.")};
    Board* board = BoardById(boardId);
    if (!board)
        return {std::nullopt, Error(ErrorKind::Leaderboards, ErrorCode::LeaderboardNotFound,
                                    "Leaderboard '" + boardId + "' not found.")};
    // Rolling comes before the search, or a score posted after Monday 00:00 would land in the week
    // that has ended.
    Roll(*board, nowTicks);
    auto it = std::find_if(board->scores.begin(), board->scores.end(),
                           [&](const Score& s) { return s.playerId == playerId; });
    // A board keeps each player's best score; a lower one changes nothing but the answer.
    if (it == board->scores.end())
        board->scores.push_back({playerId, score, metadata, nowTicks});
    else if (score > it->score)
        *it = {playerId, score, metadata, nowTicks};
    // Ranking moves the entries and leaves the iterator on some other one, so the player is
    // searched for again. The answer is the stored best: posting 500 over a best of 800 returns
    // 800. An equal score keeps the old stamp, and with it the place among ties.
    Rank(board->scores);
    for (size_t i = 0; i < board->scores.size(); ++i)
        if (board->scores[i].playerId == playerId) return {EntryOf(board->scores, i, true), {}};
    return {std::nullopt, Error(ErrorKind::Leaderboards, ErrorCode::Unknown, "The score was not kept.")};
}

Result<ScoresPage> LeaderboardServer::Scores(const std::string& boardId, int limit, bool includeMetadata,
                                             std::int64_t nowTicks) {
    Board* board = BoardById(boardId);
    if (!board)
        return {std::nullopt, Error(ErrorKind::Leaderboards, ErrorCode::LeaderboardNotFound,
                                    "Leaderboard '" + boardId + "' not found.")};
    Roll(*board, nowTicks);
    ScoresPage page;
    // A limit of zero or less still returns one entry, while the total counts the whole board.
    page.limit = std::max(1, limit);
    page.total = static_cast<int>(board->scores.size());
    for (size_t i = 0; i < board->scores.size() && static_cast<int>(i) < page.limit; ++i)
        page.results.push_back(EntryOf(board->scores, i, includeMetadata));
    return {page, {}};
}

Result<PlayerEntry> LeaderboardServer::PlayerScore(const std::string& playerId, const std::string& boardId,
                                                   std::int64_t nowTicks) {
    // The id may be a board's, for its current scores, or an archived version's. The running
    // version's id, such as that of this week, is not matched.
    const std::vector<Score>* scores = nullptr;
    if (Board* board = BoardById(boardId)) {
        Roll(*board, nowTicks);
        scores = &board->scores;
    } else {
        for (Board& b : boards_) {
            // Each board is rolled before its archive is searched, as rolling can add the version
            // asked for or drop it. It also shifts the archive, which would spoil a pointer taken
            // earlier.
            Roll(b, nowTicks);
            for (const Version& v : b.archived)
                if (v.id == boardId) scores = &v.scores;
        }
    }
    if (!scores)
        return {std::nullopt, Error(ErrorKind::Leaderboards, ErrorCode::LeaderboardNotFound,
                                    "Leaderboard '" + boardId + "' not found.")};
    for (size_t i = 0; i < scores->size(); ++i)
        if ((*scores)[i].playerId == playerId) return {EntryOf(*scores, i, true), {}};
    // Neither a value nor an error: the board exists, but the player has no score on it.
    return {std::nullopt, {}};
}

// Lists only finished weeks, newest first. The global board never rolls, so it adds none.
Result<std::vector<BoardVersion>> LeaderboardServer::Versions(const std::string& boardId,
                                                              std::int64_t nowTicks) {
    Board* board = BoardById(boardId);
    if (!board)
        return {std::nullopt, Error(ErrorKind::Leaderboards, ErrorCode::LeaderboardNotFound,
                                    "Leaderboard '" + boardId + "' not found.")};
    Roll(*board, nowTicks);
    std::vector<BoardVersion> versions;
    for (const Version& v : board->archived)
        versions.push_back({v.id, IsoTime(v.startTicks), IsoTime(v.endTicks)});
    return {versions, {}};
}

void LeaderboardServer::AddRival(const std::string& name, double weekly, double global,
                                 const std::string& metadata, std::int64_t nowTicks) {
    // The name is stored as given, without a suffix, so the caller passes one if it is wanted.
    Player p{NewPlayerId(nowTicks), name, ""};
    players_.push_back(p);
    if (Board* b = BoardById(kWeeklyBoard)) {
        Roll(*b, nowTicks);
        b->scores.push_back({p.id, weekly, metadata, nowTicks});
        Rank(b->scores);
    }
    if (Board* b = BoardById(kGlobalBoard)) {
        b->scores.push_back({p.id, global, metadata, nowTicks});
        Rank(b->scores);
    }
}

std::string LeaderboardServer::ToText() const {
    Json j = Json::object();
    j["format"] = 1;
    // Both branches must be Json for the conditional to have one type; null stands for no session.
    j["session"] = session_ ? Json(*session_) : Json(nullptr);
    j["nextId"] = nextId_;
    Json players = Json::array();
    for (const Player& p : players_)
        players.push_back({{"id", p.id}, {"name", p.name}, {"account", p.gamesAccount}});
    j["players"] = players;
    Json boards = Json::array();
    for (const Board& b : boards_) {
        Json archived = Json::array();
        for (const Version& v : b.archived)
            archived.push_back({{"id", v.id},
                                {"start", v.startTicks},
                                {"end", v.endTicks},
                                {"scores", ScoresToJson(v.scores)}});
        boards.push_back({{"id", b.id},
                          {"weekly", b.weekly},
                          {"version", b.versionId},
                          {"start", b.versionStartTicks},
                          {"scores", ScoresToJson(b.scores)},
                          {"archived", archived}});
    }
    j["boards"] = boards;
    return j.dump(1);
}

bool LeaderboardServer::FromText(const std::string& text, std::string& error) {
    try {
        const Json j = Json::parse(text);
        if (j.at("format").get<int>() != 1) {
            error = "its format is not 1";
            return false;
        }
        // Players, boards and session are built in locals first, so a missing key or wrong type in
        // them throws before the members are replaced.
        std::vector<Player> players;
        for (const Json& p : j.at("players"))
            players.push_back({p.at("id").get<std::string>(), p.at("name").get<std::string>(),
                               p.at("account").get<std::string>()});
        std::vector<Board> boards;
        for (const Json& b : j.at("boards")) {
            Board board;
            board.id = b.at("id").get<std::string>();
            board.weekly = b.at("weekly").get<bool>();
            board.versionId = b.at("version").get<std::string>();
            board.versionStartTicks = b.at("start").get<std::int64_t>();
            board.scores = ScoresFromJson(b);
            for (const Json& v : b.at("archived"))
                board.archived.push_back({v.at("id").get<std::string>(), v.at("start").get<std::int64_t>(),
                                          v.at("end").get<std::int64_t>(), ScoresFromJson(v)});
            // A board's current scores are ranked again whatever their order in the text. Archived
            // ones keep the order of the text, and PlayerScore takes ranks from it.
            Rank(board.scores);
            boards.push_back(std::move(board));
        }
        // Both boards must be there, because nothing adds a missing one later and calls for it
        // would fail with LeaderboardNotFound.
        for (const char* id : {kWeeklyBoard, kGlobalBoard}) {
            if (std::none_of(boards.begin(), boards.end(), [&](const Board& b) { return b.id == id; })) {
                error = std::string("it has no board '") + id + "'";
                return false;
            }
        }
        std::optional<std::string> session;
        if (!j.at("session").is_null()) session = j.at("session").get<std::string>();
        players_ = std::move(players);
        boards_ = std::move(boards);
        session_ = std::move(session);
        // A text without a counter starts it again at 1.
        nextId_ = j.value("nextId", std::uint64_t{1});
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Meant for a newly built server: when there is no file, the current state is what gets written. A
// loaded weekly board is not rolled here but by the next call that takes the time.
void LeaderboardServer::Open(const std::filesystem::path& file, std::int64_t nowTicks) {
    file_ = file;
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        Save();
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (in && FromText(text.str(), error)) return;
    // FromText was not reached when the file could not be opened, so the error is still empty.
    if (error.empty()) error = "it cannot be read";
    std::filesystem::path aside = file_;
    aside += ".damaged";
    // The name is extended, as in "leaderboard_server.json.damaged", and an earlier copy of that
    // name is overwritten. The error code overload keeps a failed copy from throwing.
    std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::overwrite_existing, ec);
    Engine::Debug::LogWarning(Engine::Format(
        "Leaderboard service: '{0}' is damaged ({1}); kept as '{2}', and the server starts afresh",
        file_.string(), error, aside.filename().string()));
    *this = LeaderboardServer(nowTicks);
    // The assignment above replaced every member, the path included. Without this line Save would
    // see an empty path and write nothing.
    file_ = file;
    Save();
}

void LeaderboardServer::Save() const {
    if (file_.empty()) return;
    // The text goes to a file beside the real one, which stays untouched while the new one is
    // written and when the write is seen to fail.
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << ToText();
        if (!out) {
            Engine::Debug::LogWarning("Leaderboard service: cannot write '" + tmp.string() + "'");
            return;
        }
    }
    // The inner block has closed the stream by now, which flushes the text and lets the file be
    // renamed on Windows too. A failed rename is only logged, and the state stays in memory for
    // the next Save.
    std::error_code ec;
    std::filesystem::rename(tmp, file_, ec);
    if (ec)
        Engine::Debug::LogWarning("Leaderboard service: cannot replace '" + file_.string() +
                                  "': " + ec.message());
}

}  // namespace Sdk::Online
