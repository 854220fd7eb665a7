/*
 * Turns the argument list into one CommandLine and gathers every problem it finds as text in
 * errors instead of stopping at the first. Parse walks the arguments once, splits "--flag=value",
 * and lets each branch take its input through one of two helpers: on for switches, next for
 * options with a value. Rules about flags that exclude each other run after the loop, so the order
 * of the flags does not matter to them. Several fields are written before their range is checked,
 * so the values may be used only when errors is empty.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/scenes/ChallengeScene.h"
#include "app/scenes/ClassicScene.h"
#include "app/scenes/LobbyScene.h"
#include "app/scenes/TemplateShopScene.h"
#include "app/scenes/TutorialScene.h"

namespace Ostrel::App {
namespace {

// The whole text must be the number: "12" passes, while "12x", "+12", " 12" and "" fail. A refused
// "12x" still leaves 12 in out; text with no number, or one too large for an int, leaves out as it
// was.
bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Finite numbers only: strtof also reads "inf", "nan" and values that overflow to infinity.
bool ParseFloat(std::string_view s, float& out) {
    // strtof reads up to a terminating zero, which a string_view does not promise, hence the copy.
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    // The end check refuses leftovers such as "0.5s". Empty text needs its own test, since strtof
    // would stop at once on the terminator and give 0.
    return end && *end == '\0' && !copy.empty() && std::isfinite(out);
}

// "--screenshot --headless" means a forgotten file name, not a file called "--headless".
bool LooksLikeFlag(std::string_view s) {
    // A single dash does not count, so "--frames -5" reaches the range check and gets its message
    // rather than "needs a value". A bare "--" also passes as a value.
    return s.size() > 2 && s.rfind("--", 0) == 0;
}

// Built from the same table Parse matches against, so a scene added there appears in this message
// by itself.
std::string SceneChoices() {
    std::string names, indices;
    for (const auto& s : CommandLine::StartScenes()) {
        names += (names.empty() ? "" : ", ") + std::string(s.name);
        indices += (indices.empty() ? "" : ", ") + std::to_string(s.buildIndex);
    }
    return "--scene takes a scene name (" + names + ") or its build index (" + indices + ")";
}

}  // namespace

// Built on the first call and kept, so the returned reference stays good for the rest of the run.
// HelpText lists the scene names by hand and has to be changed along with this table.
const std::vector<CommandLine::StartScene>& CommandLine::StartScenes() {
    static const std::vector<StartScene> scenes = {
        {TutorialScene::kName, TutorialScene::kBuildIndex},
        {ClassicScene::kName, ClassicScene::kBuildIndex},
        {LobbyScene::kName, LobbyScene::kBuildIndex},
        {ChallengeScene::kName, ChallengeScene::kBuildIndex},
        {TemplateShopScene::kName, TemplateShopScene::kBuildIndex},
    };
    return scenes;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine c;
    // Starts at 1, past the program's own name.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        std::string_view value;
        bool hasInline = false;
        // Splits at the first '=' only, so "--record=a=b" gives the value "a=b". hasInline is kept
        // apart from value because "--popup=" does carry a value, an empty one.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            hasInline = true;
        }
        // Taking the following argument moves i past it, or the loop would read it again as an
        // option. When that argument looks like a flag, i stays put and the flag is parsed in its
        // own turn. An inline value skips this test, so "--record=--x" is accepted.
        auto next = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (hasInline) return value;
            if (i + 1 < argc && !LooksLikeFlag(argv[i + 1])) return std::string_view(argv[++i]);
            c.errors.push_back(std::string(flag) + " needs a value");
            return std::nullopt;
        };
        // A switch given a value ("--headless=no") would otherwise be read as set.
        auto on = [&](bool& field) {
            // The field stays unset when a value was given; a is already cut at the '=', so the
            // message names just the flag.
            if (hasInline)
                c.errors.push_back(std::string(a) + " takes no value");
            else
                field = true;
        };
        if (a == "--help" || a == "-h")
            on(c.help);
        else if (a == "--version")
            on(c.version);
        else if (a == "--headless")
            on(c.headless);
        else if (a == "--frames") {
            // With no value, next has already reported the error and v is empty, so the range test
            // is skipped and no second message is added. The other value options rely on this too.
            if (auto v = next(a); v && (!ParseInt(*v, c.frames) || c.frames < 0))
                c.errors.push_back("--frames takes a whole number of frames");
        } else if (a == "--data-dir") {
            // An empty folder would quietly fall back to the real save folder.
            if (auto v = next(a); v && v->empty())
                c.errors.push_back("--data-dir takes a folder");
            else if (v)
                c.dataDir = std::string(*v);
        } else if (a == "--screenshot") {
            if (auto v = next(a)) c.screenshot = std::string(*v);
        } else if (a == "--at") {
            // The 3600 in the message is typed by hand and has to follow kMaxAt.
            if (auto v = next(a);
                v && (!ParseFloat(*v, c.screenshotAt) || c.screenshotAt < 0 || c.screenshotAt > kMaxAt))
                c.errors.push_back("--at takes a number of seconds from 0 to 3600");
        } else if (a == "--autoplay") {
            // Zero would leave a headless run with nothing to stop it.
            if (auto v = next(a); v && (!ParseInt(*v, c.autoplay) || c.autoplay < 1))
                c.errors.push_back("--autoplay takes a number of levels, at least 1");
        } else if (a == "--challenge") {
            on(c.challenge);
        } else if (a == "--scene") {
            if (auto v = next(a)) {
                int index = -1;
                // A value that is wholly a number is matched by build index alone, anything else
                // by exact name, case included.
                const bool numeric = ParseInt(*v, index);
                for (const auto& s : StartScenes())
                    if (numeric ? s.buildIndex == index : *v == s.name) c.scene = s.buildIndex;
                if (c.scene < 0) c.errors.push_back(SceneChoices());
            }
        } else if (a == "--popup") {
            // An empty path would be passed over by the popup stack without a word.
            if (auto v = next(a); v && v->empty())
                c.errors.push_back("--popup takes a popup path");
            else if (v)
                c.popup = std::string(*v);
        } else if (a == "--window") {
            if (auto v = next(a)) {
                auto x = v->find('x');
                // The npos test has to come first: for "540" there is no 'x', x + 1 wraps to 0,
                // and both halves would parse as 540. "540x960" splits into 540 and 960, and
                // "540x960x2" fails on the leftover "x2".
                if (x == std::string_view::npos || !ParseInt(v->substr(0, x), c.windowWidth) ||
                    !ParseInt(v->substr(x + 1), c.windowHeight) || c.windowWidth < 64 || c.windowHeight < 64)
                    c.errors.push_back("--window takes WIDTHxHEIGHT, each at least 64");
            }
        } else if (a == "--network") {
            if (auto v = next(a)) {
                c.network = std::string(*v);
                if (c.network != "auto" && c.network != "online" && c.network != "offline")
                    c.errors.push_back("--network takes auto, online or offline");
            }
        } else if (a == "--ads") {
            if (auto v = next(a)) {
                c.ads = std::string(*v);
                // Start falls back to fill for a word ParseAdsMode does not know, so a new mode
                // has to be added in both places.
                if (c.ads != "fill" && c.ads != "nofill" && c.ads != "slow")
                    c.errors.push_back("--ads takes fill, nofill or slow");
            }
        } else if (a == "--remote-config") {
            if (auto v = next(a)) c.remoteConfig = std::string(*v);
        } else if (a == "--record") {
            if (auto v = next(a)) c.record = std::string(*v);
        } else if (a == "--replay") {
            if (auto v = next(a)) c.replay = std::string(*v);
        } else {
            // Uses argv[i] rather than a, so the message shows the argument as typed, with any
            // "=value" part.
            c.errors.push_back("unknown option '" + std::string(argv[i]) + "'");
        }
    }
    // Autoplay runs its own clock to the end of its levels; it would never take the screenshot.
    if (c.autoplay > 0 && !c.screenshot.empty())
        c.errors.push_back("--autoplay and --screenshot cannot be used together");
    // Both name the scene the start-up lands in; autoplay drives only the play scenes it finds.
    if (c.scene >= 0 && c.challenge) c.errors.push_back("--scene and --challenge cannot be used together");
    // An unset scene is -1 and an unset autoplay is 0, both outside what is accepted, so these
    // comparisons ask whether the flag was given.
    if (c.scene >= 0 && c.autoplay > 0) c.errors.push_back("--scene and --autoplay cannot be used together");
    // A popup over the play screen would stand between autoplay and the field.
    if (!c.popup.empty() && c.autoplay > 0)
        c.errors.push_back("--popup and --autoplay cannot be used together");
    // Help and version are only recorded here; printing and exiting are left to the caller.
    return c;
}

// The defaults and limits in this text repeat those of the struct by hand, so a change there needs
// one here.
std::string CommandLine::HelpText() {
    return "Usage: ostrel [OPTION]...\n"
           "Ostrel, a one-stroke drawing puzzle: trace every edge of the figure exactly once.\n"
           "\n"
           "  --headless             run without a window\n"
           "  --frames N             with --headless, stop after N frames\n"
           "  --autoplay N           play N levels by their solutions, then exit\n"
           "  --challenge            start in the challenge mode instead of the classic game\n"
           "                         (a fresh install still opens on the tutorial)\n"
           "  --scene NAME           start in this scene instead of the tutorial or the classic game:\n"
           "                         Tutorial, Classic, LobbyScene, Challenge or ShopScene (or its index)\n"
           "  --popup PATH           once the start scene is up, show the template popup at PATH\n"
           "                         (such as Prefabs/PopupSetting/PopupSetting)\n"
           "  --screenshot FILE      render the frame at --at seconds to a PNG, then exit\n"
           "  --at SECONDS           game time of the screenshot (default 0, at most 3600)\n"
           "  --window WxH           window size (default 540x960)\n"
           "  --data-dir DIR         where saves, logs and reports live\n"
           "                         (default $OSTREL_DATA_DIR, else $XDG_DATA_HOME/ostrel)\n"
           "  --network MODE         auto, online or offline (default auto)\n"
           "  --ads MODE             ad stand-in behaviour: fill, nofill or slow (default fill)\n"
           "  --remote-config FILE   JSON file of remote configuration values\n"
           "  --record FILE          write the pointer and key events of the play, frame by frame\n"
           "  --replay FILE          play a recording back through the same input path\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n";
}

// The std::string in front makes + join text; two bare literals cannot be added.
std::string CommandLine::VersionText() {
    return std::string("ostrel ") + OSTREL_VERSION + "\n";
}

}  // namespace Ostrel::App
