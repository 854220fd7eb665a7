/*
 * Runs a table of command lines through CommandLine::Parse and checks what comes out. A row with
 * an error text must produce that message among the parse errors; a row without one must produce
 * no errors and satisfy its own check on the parsed fields. The rows cover value ranges, missing
 * and empty values, switches given a value, and options that exclude each other. A new option
 * needs both accepted and refused rows here to pin its wording and its meaning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using Ostrel::App::CommandLine;

namespace {

// Builds a C-style argument array from the strings. The vector holds exactly argc pointers with no
// null pointer after them, so the parser has to stop by the count.
CommandLine Parse(std::vector<std::string> args) {
    // The program name takes slot 0, as in a real argv, so {"--at", "0"} arrives with a count of
    // 3. It goes in before the pointers are taken, because inserting can move the strings and
    // leave earlier pointers dangling.
    args.insert(args.begin(), "ostrel");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

// The names and the numbers are listed in the same order, so Tutorial pairs with 2 and ShopScene
// with 6. The rows use 1 and 7 to test just outside that range, and "classic" to show that case
// matters.
const char* const kSceneChoices =
    "--scene takes a scene name (Tutorial, Classic, LobbyScene, Challenge, ShopScene) or its build index (2, "
    "3, 4, 5, "
    "6)";

// Every refusal is an exit 2 with the line shown; what is accepted must mean what it says.
TEST(CommandLineTest, CommandLine_AcceptsWhatMeansWhatItSaysAndRefusesTheRest) {
    // The limits of --at are inclusive: 0 and 3600 pass, while 3600.5 and -1 do not. 1e30 fits in
    // a float and 1e39 does not, yet both must give the same range message, as must inf and nan.
    // After a space, a word starting with two dashes is not taken as a value, so "--screenshot
    // --headless" lacks one, but "--screenshot=--odd.png" is accepted. A lone "-" and "-1" do
    // count as values.
    struct Case {
        std::vector<std::string> args;
        const char* error;  // nullptr: accepted
        // Left empty in the refused rows, where there are no accepted fields to check.
        std::function<bool(const CommandLine&)> holds = nullptr;
    } cases[] = {
        {{"--screenshot", "a.png", "--at", "2.5"},
         nullptr,
         [](const CommandLine& c) { return c.screenshot == "a.png" && c.screenshotAt == 2.5f; }},
        {{"--at", "3600"}, nullptr, [](const CommandLine& c) { return c.screenshotAt == 3600.0f; }},
        {{"--at", "0"}, nullptr, [](const CommandLine& c) { return c.screenshotAt == 0.0f; }},
        {{"--at", "inf"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "-inf"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "1e30"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "1e39"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "3600.5"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "nan"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "-1"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--data-dir", ""}, "--data-dir takes a folder"},
        {{"--data-dir="}, "--data-dir takes a folder"},
        {{"--data-dir", "/tmp/d"}, nullptr, [](const CommandLine& c) { return c.dataDir == "/tmp/d"; }},
        {{"--headless", "--autoplay", "0"}, "--autoplay takes a number of levels, at least 1"},
        {{"--headless", "--autoplay", "3"}, nullptr, [](const CommandLine& c) { return c.autoplay == 3; }},
        {{"--autoplay", "2", "--screenshot", "F", "--at", "3"},
         "--autoplay and --screenshot cannot be used together"},
        {{"--headless=no"}, "--headless takes no value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--challenge=1"}, "--challenge takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"--headless", "--challenge"},
         nullptr,
         [](const CommandLine& c) { return c.headless && c.challenge; }},
        {{"--screenshot", "--headless", "--at", "1"}, "--screenshot needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot=--odd.png"},
         nullptr,
         [](const CommandLine& c) { return c.screenshot == "--odd.png"; }},
        {{"--screenshot", "-"}, nullptr, [](const CommandLine& c) { return c.screenshot == "-"; }},
        {{"--frames", "-1"}, "--frames takes a whole number of frames"},
        {{"--window", "63x100"}, "--window takes WIDTHxHEIGHT, each at least 64"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--scene", "Challenge"}, nullptr, [](const CommandLine& c) { return c.scene == 5; }},
        {{"--scene", "LobbyScene"}, nullptr, [](const CommandLine& c) { return c.scene == 4; }},
        {{"--scene=3"}, nullptr, [](const CommandLine& c) { return c.scene == 3; }},
        {{}, nullptr, [](const CommandLine& c) { return c.scene == -1; }},
        {{"--scene", "1"}, kSceneChoices},
        {{"--scene", "classic"}, kSceneChoices},
        {{"--scene", "3x"}, kSceneChoices},
        {{"--scene", "ShopScene"}, nullptr, [](const CommandLine& c) { return c.scene == 6; }},
        {{"--scene", "7"}, kSceneChoices},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "Classic", "--challenge"}, "--scene and --challenge cannot be used together"},
        {{"--headless", "--autoplay", "2", "--scene", "2"}, "--scene and --autoplay cannot be used together"},
        {{"--popup", "Prefabs/PopupSetting/PopupSetting"},
         nullptr,
         [](const CommandLine& c) { return c.popup == "Prefabs/PopupSetting/PopupSetting"; }},
        {{"--scene", "LobbyScene", "--popup=No/Such/Popup"},
         nullptr,
         [](const CommandLine& c) { return c.scene == 4 && c.popup == "No/Such/Popup"; }},
        {{}, nullptr, [](const CommandLine& c) { return c.popup.empty(); }},
        {{"--popup", ""}, "--popup takes a popup path"},
        {{"--popup"}, "--popup needs a value"},
        {{"--headless", "--autoplay", "1", "--popup", "Prefabs/Rate/RatePopup"},
         "--popup and --autoplay cannot be used together"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets make an empty argument visible: {"--popup", ""} is shown as [--popup] [].
        for (const auto& a : c.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        CommandLine parsed = Parse(c.args);
        if (c.error) {
            // Looks for the message among the errors instead of comparing the whole list, so a row
            // still passes if the parser reports something else as well.
            EXPECT_THAT(parsed.errors, testing::Contains(std::string(c.error)));
        } else {
            EXPECT_THAT(parsed.errors, testing::IsEmpty());
            // Calling an empty std::function throws, so a row that checks acceptance alone must
            // skip this.
            if (c.holds) {
                EXPECT_TRUE(c.holds(parsed));
            }
        }
    }
}

}  // namespace
