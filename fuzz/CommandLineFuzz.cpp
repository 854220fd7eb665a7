#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

// The input is a command line, one argument per NUL-separated piece. Whatever the parser accepts
// must be a run the game can finish: finite, in range, and no combination it cannot do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"ostrel"};
    std::string piece;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(piece);
            piece.clear();
        } else {
            piece += static_cast<char>(data[i]);
        }
    }
    args.push_back(piece);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    using Ostrel::App::CommandLine;
    const CommandLine c = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    if (!c.errors.empty()) return 0;

    Check(std::isfinite(c.screenshotAt) && c.screenshotAt >= 0 && c.screenshotAt <= CommandLine::kMaxAt);
    Check(c.autoplay >= 0);
    Check(c.frames >= -1);
    Check(c.windowWidth >= 64 && c.windowHeight >= 64);
    Check(c.network == "auto" || c.network == "online" || c.network == "offline");
    Check(c.ads == "fill" || c.ads == "nofill" || c.ads == "slow");
    Check(!(c.autoplay > 0 && !c.screenshot.empty()));
    bool dataDirGiven = false;
    for (const auto& a : args) dataDirGiven = dataDirGiven || a.rfind("--data-dir", 0) == 0;
    Check(!dataDirGiven || !c.dataDir.empty());
    return 0;
}
