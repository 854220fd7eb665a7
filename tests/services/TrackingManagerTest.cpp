/*
 * Checks how TrackingManager passes analytics calls on to its attribution, engine and firebase
 * back ends, each of which needs its switch on and an object in its slot. Setup sets both from
 * strings of ones and zeros, using Recorder objects that write to one shared list. The tests
 * compare that list with the expected back ends and order, and the captured log with the expected
 * lines. Others cover a failing back end, the world reset, the settings asset behind the switches
 * and the text form of MParameter numbers.
 */
#include <algorithm>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/analytics/TrackingManager.h"
#include "services/analytics/TrackingObjScript.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Tavoro::MParameter;
using Tavoro::TrackingManager;
using Tavoro::TrackingMode;

// Notes every call it gets as "<name>.<operation>" in one shared list, so a test sees the order
// across back ends.
class Recorder : public Tavoro::ITrackingObject {
public:
    // Holds the list by reference, so the list must outlive the recorder. With throws set, each
    // call is still noted before it fails.
    Recorder(std::string name, std::vector<std::string>& calls, bool throws = false)
        : name_(std::move(name)), calls_(calls), throws_(throws) {}

    void AnalyticsLevelUp(int level) override { Note("AnalyticsLevelUp", std::to_string(level)); }
    void AnalyticsCompleteTutorial() override { Note("AnalyticsCompleteTutorial"); }
    void AnalyticsAds(Tavoro::AdUnitType, Tavoro::AdEventType, const std::string&, const std::string&,
                      const std::string&) override {
        Note("AnalyticsAds");
    }
    void AnalyticsEvent(const std::string&, const std::string&) override { Note("AnalyticsEvent"); }
    void AnalyticsInitIronSourceSDK(const std::string&) override { Note("AnalyticsInitIronSourceSDK"); }
    // The suffix tells the two overloads apart in the list, so a call that reaches the wrong one
    // shows up as a mismatch.
    void AnalyticsEarnVirtual(int, int) override { Note("AnalyticsEarnVirtual(int)"); }
    void AnalyticsSpendVirtual(int, int) override { Note("AnalyticsSpendVirtual(int)"); }
    void AnalyticsEarnVirtual(const std::string&, int) override { Note("AnalyticsEarnVirtual(text)"); }
    void AnalyticsSpendVirtual(const std::string&, int) override { Note("AnalyticsSpendVirtual(text)"); }
    void AnalyticsReceiveFreeGift(bool) override { Note("AnalyticsReceiveFreeGift"); }
    void SetUserID(const std::string& id) override { Note("SetUserID", id); }
    // Notes the number of parameters, not their contents: "win_level" with one parameter gives
    // "(win_level/1)".
    void AnalyticsEventWithParameter(const std::string& name, const std::vector<MParameter>& p) override {
        Note("AnalyticsEventWithParameter", name + "/" + std::to_string(p.size()));
    }
    void AnalyticsAdRevenue(Tavoro::EMediationType, const std::string&, const std::string&,
                            const std::string&, const std::string&, double, const std::string&) override {
        Note("AnalyticsAdRevenue");
    }

private:
    void Note(const std::string& op, const std::string& arg = "") {
        // The entry is added before the throw, so a failing call still appears in the list. An
        // empty argument adds no parentheses, as in "af.AnalyticsCompleteTutorial".
        calls_.push_back(name_ + "." + op + (arg.empty() ? "" : "(" + arg + ")"));
        if (throws_) throw std::runtime_error("back end broke");
    }
    std::string name_;
    std::vector<std::string>& calls_;
    bool throws_;
};

class TrackingManagerTest : public Testing::WorldFixture {
protected:
    std::vector<std::string> calls;
    // Declared after calls because they hold a reference to it: members are destroyed in reverse
    // order, so the list goes last.
    Recorder af{"af", calls}, engine{"engine", calls}, fb{"fb", calls};

    // Switches and slots given as three letters each, in the order attribution, engine, firebase.
    void Setup(const char* switches, const char* slots) {
        TrackingManager::Init(switches[0] == '1', switches[1] == '1', switches[2] == '1');
        // A '0' stores null, which also removes the object an earlier row put there. The manager
        // gets plain pointers to fixture members and does not own them.
        TrackingManager::SetAppsflyerObject(slots[0] == '1' ? &af : nullptr);
        TrackingManager::SetEngineAnalyticsObject(slots[1] == '1' ? &engine : nullptr);
        TrackingManager::SetFirebaseObject(slots[2] == '1' ? &fb : nullptr);
        calls.clear();
    }
};

TEST_F(TrackingManagerTest, FanOuts_ReachTheBackEndsThatAreOnAndPresentInOrder) {
    // The plain fan-out goes attribution, firebase, engine. The one with parameters asks firebase
    // first, then attribution, and leaves the engine out. A null line needs a switch that is on
    // and a slot that is empty: switches "101" with slots "001" log one for AppsFlyer only, while
    // "000" logs none, whatever the slots hold.
    struct Case {
        const char* switches;  // attribution, engine, firebase
        const char* slots;
        std::vector<std::string> plain;       // OnLevelUp(4)
        std::vector<std::string> withParams;  // AnalyticsEventWithParameter
        int firebaseNull, appsFlyerNull;
    } cases[] = {
        {"111",
         "111",
         {"af.AnalyticsLevelUp(4)", "fb.AnalyticsLevelUp(4)", "engine.AnalyticsLevelUp(4)"},
         {"fb.AnalyticsEventWithParameter(win_level/1)", "af.AnalyticsEventWithParameter(win_level/1)"},
         0,
         0},
        {"000", "111", {}, {}, 0, 0},
        {"101", "000", {}, {}, 1, 1},
        {"111", "010", {"engine.AnalyticsLevelUp(4)"}, {}, 1, 1},
        {"100", "111", {"af.AnalyticsLevelUp(4)"}, {"af.AnalyticsEventWithParameter(win_level/1)"}, 0, 0},
        {"011", "101", {"fb.AnalyticsLevelUp(4)"}, {"fb.AnalyticsEventWithParameter(win_level/1)"}, 0, 0},
        {"101", "001", {"fb.AnalyticsLevelUp(4)"}, {"fb.AnalyticsEventWithParameter(win_level/1)"}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("switches ") + c.switches + ", slots " + c.slots);
        Engine::LogCapture log;
        Setup(c.switches, c.slots);
        TrackingManager::OnLevelUp(4);
        EXPECT_EQ(calls, c.plain);
        // Must be counted before the call with parameters, which writes such lines into the same
        // capture.
        EXPECT_EQ(log.Count("Object Null"), 0) << "the plain fan-out skips silently";

        calls.clear();
        TrackingManager::AnalyticsEventWithParameter("win_level", {{"level", 4}});
        EXPECT_EQ(calls, c.withParams);
        EXPECT_EQ(log.Count("Firebase Object Null"), c.firebaseNull);
        EXPECT_EQ(log.Count("AppsFlyer Object Null"), c.appsFlyerNull);
        // The order is compared only where both lines are expected, since a line that is absent
        // would give the end iterator.
        if (c.firebaseNull && c.appsFlyerNull) {
            auto lines = log.Lines();
            auto f = std::find(lines.begin(), lines.end(), "Firebase Object Null");
            auto a = std::find(lines.begin(), lines.end(), "AppsFlyer Object Null");
            EXPECT_LT(f, a) << "product analytics is asked first";
        }
    }
}

TEST_F(TrackingManagerTest, ModeOverload_KeepsEachBackEndToItsBit) {
    // The first boolean in the log line follows the mode and is False only for APPFLYER, which
    // lacks the firebase bit. The last one turns True in the row with empty slots. That row logs
    // one null line, not two, although the attribution slot is empty as well.
    struct Case {
        TrackingMode mode;
        const char* slots;
        std::vector<std::string> reached;
        const char* logLine;
        int nullLines;
    } cases[] = {
        {TrackingMode::FIREBASE,
         "111",
         {"fb.AnalyticsEventWithParameter(init_ad/0)"},
         "AnalyticsEventWithParameter FIREBASE True TrueFalse",
         0},
        {TrackingMode::APPFLYER,
         "111",
         {"af.AnalyticsEventWithParameter(init_ad/0)"},
         "AnalyticsEventWithParameter APPFLYER False TrueFalse",
         0},
        {TrackingMode::BOTH,
         "111",
         {"fb.AnalyticsEventWithParameter(init_ad/0)", "af.AnalyticsEventWithParameter(init_ad/0)"},
         "AnalyticsEventWithParameter BOTH True TrueFalse",
         0},
        {TrackingMode::FIREBASE, "000", {}, "AnalyticsEventWithParameter FIREBASE True TrueTrue", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        Engine::LogCapture log;
        Setup("111", c.slots);
        TrackingManager::AnalyticsEventWithParameter("init_ad", c.mode, {});
        EXPECT_EQ(calls, c.reached);
        EXPECT_EQ(log.Count(c.logLine), 1);
        EXPECT_EQ(log.Count("Object Null"), c.nullLines) << "the attribution bit is off in FIREBASE mode";
    }
}

TEST_F(TrackingManagerTest, PlainOperations_LogTheirLineEvenWithoutABackEnd) {
    // Setup is not called, so this test registers no back end and the lines come from the manager
    // itself.
    Engine::LogCapture log;
    TrackingManager::SetUserID("player-9");
    TrackingManager::AnalyticsEvent("open_shop", "pens");
    TrackingManager::AnalyticsAds(Tavoro::AdUnitType::Rewarded, Tavoro::AdEventType::FailToShow, "chest",
                                  "timeout", "net");
    TrackingManager::AnalyticsSpendCurrency("coin", 30);
    TrackingManager::AnalyticsReceiveFreeGift(true);
    // The whole log is compared, so an extra line or a changed order fails too. The adjacent
    // literals of the third entry join into one line.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "SetUserID  userId = player-9",
                  "AnalyticsEvent open_shopdata = pens",
                  "AnalyticsEvent Rewarded, adEventType = FailToShow, placement = chest, errorMsg = "
                  "timeout, addInfo = net",
                  "AnalyticsSpendCurrency coin 30",
                  "AnalyticsReceiveFreeGift x2 = True",
              }));
}

TEST_F(TrackingManagerTest, FanOut_ABackEndThatThrowsStopsNeitherTheCallerNorTheNext) {
    Recorder broken("af", calls, true);
    Setup("111", "011");
    // The throwing recorder takes the attribution slot that "011" left empty. Attribution is
    // called first, so the fb and engine entries prove that the exception is caught around each
    // back end and not around the whole fan-out.
    TrackingManager::SetAppsflyerObject(&broken);
    Engine::LogCapture log;
    EXPECT_NO_THROW(TrackingManager::SetUserID("p"));
    EXPECT_EQ(calls, (std::vector<std::string>{"af.SetUserID(p)", "fb.SetUserID(p)", "engine.SetUserID(p)"}));
    EXPECT_EQ(log.Count("TrackingManager SetUserID: a back end failed: back end broke"), 1);
}

TEST_F(TrackingManagerTest, Reset_SwitchesOffAndEmptiesTheSlots) {
    Setup("111", "111");
    // The manager's state is static and outlives a test. If the reset did not clear it, the slots
    // would keep pointing at recorders of a finished test.
    Engine::World::Reset();
    TrackingManager::OnLevelUp(1);
    TrackingManager::AnalyticsEventWithParameter("x", {});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(TrackingManager::firebaseObject(), nullptr);
}

TEST_F(TrackingManagerTest, TrackingObjScript_CopiesTheAssetOrSwitchesEverythingOff) {
    // The assets root is shared by the whole process, so it is kept here and put back at the end,
    // with the cache cleared so that later tests do not get an asset from a temporary folder.
    auto root = Engine::Resources::AssetsRoot();
    {
        SCOPED_TRACE("the shipped asset");
        // No frame runs before the switches are read, so the script has to apply the asset while
        // it is being added.
        Engine::GameObject::Create("Tracking")->AddComponent<Tavoro::TrackingObjScript>();
        EXPECT_TRUE(TrackingManager::isEnableAppsFlyer());
        EXPECT_FALSE(TrackingManager::isEnableEngineAnalytics());
        EXPECT_TRUE(TrackingManager::isEnableFirebase());
    }
    // In the last row "yes" is a string and 1 a number, and neither is converted to a boolean, so
    // both switches end up off.
    struct Case {
        const char* name;
        const char* text;  // nullptr: no asset at all
    } cases[] = {
        {"missing", nullptr},
        {"not an object", "[true]"},
        {"flags of the wrong kind", R"({"EnableAppsFlyer": "yes", "EnableFirebase": 1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        if (c.text) {
            std::filesystem::create_directories(dir.File("data"));
            dir.Write("data/TrackingSetting.json", c.text);
        }
        Engine::Resources::SetAssetsRoot(dir.Path());
        // Without this an asset cached under the previous root could be served again and the row's
        // file would not be read.
        Engine::Resources::ClearAssetCache();
        // Starts with everything on and two slots filled, so silence afterwards can only come from
        // the script switching the back ends off. The missing null lines confirm that the switches
        // did it and not an emptied slot.
        TrackingManager::Init(true, true, true);
        TrackingManager::SetFirebaseObject(&fb);
        TrackingManager::SetAppsflyerObject(&af);
        calls.clear();
        Engine::LogCapture log;
        Engine::GameObject::Create("Tracking")->AddComponent<Tavoro::TrackingObjScript>();
        TrackingManager::AnalyticsEventWithParameter("play_level", {{"level", 1}});
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(log.Count("Object Null"), 0);
    }
    Engine::Resources::SetAssetsRoot(root);
    Engine::Resources::ClearAssetCache();
}

// A numpunct that writes ',' for the decimal point, as several of the players' locales do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(MParameter, NumbersHaveOneTextFormWhateverTheLocale) {
    // Set before the table, because the parameters turn their numbers into text as they are built.
    // The new locale owns the facet and deletes it, and global returns the old locale for the
    // restore below.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // 18446744073709551615 is the largest unsigned 64-bit value and would come out negative
    // through a signed type. 0.1f must be written with float precision, since widened to double it
    // would read 0.10000000149011612. "classic" needs a text overload of its own, because a string
    // literal converts to bool more readily than to std::string. A value given as text, such as
    // "7.50", keeps its trailing zero.
    struct Case {
        MParameter p;
        const char* text;
    } cases[] = {
        {{"level", 7}, "7"},
        {{"n", -12L}, "-12"},
        {{"n", 18446744073709551615ULL}, "18446744073709551615"},
        {{"time_play", 12.5}, "12.5"},
        {{"time_play", 0.1}, "0.1"},
        {{"time_play", 0.1f}, "0.1"},
        {{"time_play", 1.0 / 3.0}, "0.3333333333333333"},
        {{"time_play", 1e21}, "1e+21"},
        {{"x2", true}, "True"},
        {{"mode", "classic"}, "classic"},
        {{"mode", std::string("7.50")}, "7.50"},
    };
    // EXPECT lets the loop go on after a mismatch, so the restore below is reached and the comma
    // locale does not leak into later tests.
    for (const auto& c : cases) EXPECT_EQ(c.p.value, c.text) << c.p.key;
    std::locale::global(before);
}

}  // namespace
