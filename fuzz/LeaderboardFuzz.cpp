#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/online/LeaderboardServer.h"
#include "services/leaderboard/LeaderboardMgr.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

constexpr std::int64_t kNow = 639'000'000'000'000'000LL;  // a Monday in 2025

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

// The input is a stored leaderboard server, then (after a NUL) the metadata text of a global row.
// A server that reads answers every request with pages in rank order and writes itself back to
// the same server; a row's metadata reads whole or not at all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    const std::string file(input.substr(0, cut));
    const std::string metadata(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));

    Sdk::Online::LeaderboardServer server(kNow);
    std::string error;
    if (server.FromText(file, error)) {
        for (const char* board :
             {Sdk::Online::LeaderboardServer::kWeeklyBoard, Sdk::Online::LeaderboardServer::kGlobalBoard}) {
            auto page = server.Scores(board, 20, true, kNow);
            Check(page.ok() && page.value && page.value->results.size() <= 20);
            for (size_t i = 0; i < page.value->results.size(); ++i)
                Check(page.value->results[i].rank == static_cast<int>(i));
            server.Versions(board, kNow);
            if (server.Session()) server.PlayerScore(*server.Session(), board, kNow);
        }
        Sdk::Online::LeaderboardServer again(kNow);
        Check(again.FromText(server.ToText(), error));
        Check(again.ToText() == server.ToText());
    }

    Sdk::Online::PlayerEntry entry;
    entry.playerId = "p";
    entry.metadata = metadata;
    auto rows = LeaderboardMgr::ReadRows({entry}, true, error);
    Check(!rows || rows->size() == 1);
    return 0;
}
