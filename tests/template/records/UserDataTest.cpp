/*
 * Checks how the player's record travels between memory and the preference store, with the clock
 * held at one moment so that times compare exactly. The first group drives the JSON reader and
 * writer directly with whole, partial and damaged texts. The second works through the manager
 * singleton and watches what is stored and which events fire. The last saves to a temporary
 * folder, resets the world and loads again, so a manager or record fetched before a restart must
 * be fetched anew after it.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/messages/EventManager.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/DailyChallengeData.h"
#include "template/records/stored/InventorySaveData.h"
#include "template/records/stored/JsonRecord.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;

// 2024-01-15 10:00 local (UTC+1): CreatedDate of a record made now.
const DateTime kNowUtc = DateTime::FromParts(2024, 1, 15, 9, 0, 0);
const std::int64_t kNowLocalTicks = DateTime::FromParts(2024, 1, 15, 10, 0, 0).Ticks();

// Fixes the clock after the base set-up, so a record without a stored date gets kNowLocalTicks.
// Stored() parses the text that was really written, so the key must hold JSON by then;
// GetUserData() shows only the record in memory.
class RecordFixture : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The offset is in minutes: 09:00 UTC plus 60 gives the 10:00 local time of
        // kNowLocalTicks.
        Engine::Clock::SetFixed(kNowUtc, 60);
    }
    static nlohmann::ordered_json Stored(const char* key) {
        return nlohmann::ordered_json::parse(PlayerPrefs::GetString(key));
    }
};

using JsonRecordTest = RecordFixture;

TEST_F(JsonRecordTest, NewPlayer_GoldenTextWithItsFourteenKeysInOrder) {
    EXPECT_EQ(JsonRecord::ToText(UserData::CreateUserData()),
              R"({"UserID":null,"UserName":"","Gold":100,"Level":0,"Ticket":0,"DataVersion":0,)"
              R"("HighScore":0,"IsCreateShortcut":false,"IsUpdatePlayerName":false,"CurLoginType":0,)"
              R"("IsReivewComplete":false,"CreatedDate":638409096000000000,"Country":"us",)"
              R"("IsUpdateCountry":false})");
    // A default-constructed record is not a new player's: it has no gold, and the starting 100
    // comes from CreateUserData(). The date is set in both.
    UserData plain;
    EXPECT_EQ(plain.Gold, 0);
    EXPECT_EQ(plain.CreatedDate, kNowLocalTicks);
}

TEST_F(JsonRecordTest, RoundTrip_KeepsEveryValueExactly) {
    struct Case {
        const char* what;
        void (*change)(UserData&);
    };
    // The date ending in 1 needs more digits than a double holds: near that size doubles lie 128
    // apart, so a detour through one would drop the final 1. The control-character name is ten
    // bytes long, because the count of 8 takes in the literal's own terminator, and another zero
    // byte and "z" follow; code that stops at a zero byte would lose the end.
    const Case cases[] = {
        {"defaults", [](UserData&) {}},
        {"ticks past a double's precision", [](UserData& u) { u.CreatedDate = 638'396'640'000'000'001LL; }},
        {"the int64 maximum", [](UserData& u) { u.CreatedDate = std::numeric_limits<std::int64_t>::max(); }},
        {"the int64 minimum", [](UserData& u) { u.CreatedDate = std::numeric_limits<std::int64_t>::min(); }},
        {"32-bit extremes",
         [](UserData& u) {
             u.Gold = std::numeric_limits<int>::max();
             u.Ticket = std::numeric_limits<int>::min();
         }},
        {"an id", [](UserData& u) { u.UserID = "G:12345"; }},
        {"an empty id", [](UserData& u) { u.UserID = ""; }},
        {"quotes and backslashes", [](UserData& u) { u.UserName = R"(Bo "the" \ \\ "Bold")"; }},
        {"control characters",
         [](UserData& u) { u.UserName = std::string("a\tb\nc\x01\x1f", 8) + '\0' + "z"; }},
        {"emoji and accents",
         [](UserData& u) { u.UserName = "Zoë \xF0\x9F\x8E\xA8\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"; }},
        {"flags and login",
         [](UserData& u) {
             u.IsUpdatePlayerName = u.IsReivewComplete = u.IsUpdateCountry = u.IsCreateShortcut = true;
             u.CurLoginType = LoginType::FACEBOOK;
             u.Country = "vn";
         }},
    };
    for (const Case& c : cases) {
        UserData written = UserData::CreateUserData();
        c.change(written);
        Engine::LogCapture log;
        std::optional<UserData> read = JsonRecord::Parse<UserData>("USER_DATA", JsonRecord::ToText(written));
        ASSERT_TRUE(read) << c.what;
        // Equal texts alone would not show a value that the writer itself drops, so the id, name
        // and date are also compared directly.
        EXPECT_EQ(JsonRecord::ToText(*read), JsonRecord::ToText(written)) << c.what;
        EXPECT_EQ(read->UserID, written.UserID) << c.what;
        EXPECT_EQ(read->UserName, written.UserName) << c.what;
        EXPECT_EQ(read->CreatedDate, written.CreatedDate) << c.what;
        EXPECT_EQ(log.Count("Record"), 0) << c.what;
    }
}

// Reading starts from a default-constructed record and replaces just the keys that are present, so
// {} gives 0 gold and not the new player's 100. A null for UserName or Country counts as absent,
// and unknown keys, even nested ones, are skipped without a log line.
TEST_F(JsonRecordTest, Reading_OverlaysThePresentKeysOnThePlainRecord) {
    struct Case {
        const char* text;
        int gold;
        std::int64_t created;
        const char* country;
        const char* name;
    };
    const Case cases[] = {
        {"{}", 0, kNowLocalTicks, "us", ""},
        {R"({"Gold":7})", 7, kNowLocalTicks, "us", ""},
        {R"({"CreatedDate":638396640000000001,"Country":"fr"})", 0, 638396640000000001, "fr", ""},
        {R"({"UserName":null,"Country":null,"Gold":3})", 3, kNowLocalTicks, "us", ""},
        {R"({"Extra":{"x":[1,2]},"UserName":"Al","Unknown":true})", 0, kNowLocalTicks, "us", "Al"},
        {" {\"UserName\" : \"\\u00e9\\\"\" } ", 0, kNowLocalTicks, "us", "é\""},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        std::optional<UserData> read = JsonRecord::Parse<UserData>("USER_DATA", c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->Gold, c.gold) << c.text;
        EXPECT_EQ(read->CreatedDate, c.created) << c.text;
        EXPECT_EQ(read->Country, c.country) << c.text;
        EXPECT_EQ(read->UserName, c.name) << c.text;
        EXPECT_FALSE(read->UserID) << c.text;
        EXPECT_EQ(log.Count("Record"), 0) << c.text;
    }

    // A stored list replaces the constructor's, whatever its length.
    auto challenge = JsonRecord::Parse<Pindle::DailyChallengeData>("DAILY_CHALLENGE_DATA",
                                                                   R"({"GiftStateList":[true,false,true]})");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->GiftStateList, (std::vector<bool>{true, false, true}));
    // The text names no month, so this value is the constructor's and matches the fixed clock's
    // January 2024.
    EXPECT_EQ(challenge->CurrentMonth, "2024-01");
    auto inventory =
        JsonRecord::Parse<InventorySaveData>("INVENTORY_DATA", R"({"itemList":[{"Id":7},{"Num":4}]})");
    ASSERT_TRUE(inventory);
    // Fields missing from a list entry become 1: {"Id":7} reads as (7, 1, 1) and {"Num":4} as (1,
    // 1, 4).
    EXPECT_EQ(inventory->itemList, (std::vector<ItemData>{ItemData(7, 1, 1), ItemData(1, 1, 4)}));
}

// Damage has two levels. Text that is not one JSON object gives no record at all; a field of the
// wrong type or out of range keeps its default while the others are still read, which is why Level
// is 2 in those cases. Either way the original text is kept under the key plus ".damaged".
TEST_F(JsonRecordTest, DamagedText_IsKeptAsideWithOneLogLineAndLosesNothing) {
    struct Case {
        const char* text;
        bool record;     // a record is read (the damage is in some fields only)
        const char* in;  // what the log line names
        int gold;
    };
    // The out-of-range numbers are one past the limit: 2147483648 for the 32-bit Gold and
    // 9223372036854775808 for the 64-bit date. Two bad fields are named together in one log line.
    const Case cases[] = {
        {R"({"Gold":5,)", false, "not readable JSON", 0},
        {"", false, "not readable JSON", 0},
        {"[1,2]", false, "not a JSON object", 0},
        {R"("USER")", false, "not a JSON object", 0},
        {R"({"Gold":5} trailing)", false, "not readable JSON", 0},
        {R"({"Gold":"5","Level":2})", true, "'Gold'", 0},
        {R"({"Gold":2147483648,"Level":2})", true, "'Gold'", 0},
        {R"({"Gold":5.5,"Level":2})", true, "'Gold'", 0},
        {R"({"Gold":9,"CreatedDate":9223372036854775808,"Level":2})", true, "'CreatedDate'", 9},
        {R"({"Gold":9,"UserID":5,"IsUpdateCountry":1,"Level":2})", true, "'UserID', 'IsUpdateCountry'", 9},
    };
    for (const Case& c : cases) {
        // A kept copy is not overwritten, so without a reset the second case's text would land
        // under ".damaged.1" and the check on ".damaged" would fail. The clock is fixed again
        // because the date is checked below.
        Engine::World::Reset();
        Engine::Clock::SetFixed(kNowUtc, 60);
        Engine::LogCapture log;
        std::optional<UserData> read = JsonRecord::Parse<UserData>("USER_DATA", c.text);
        EXPECT_EQ(read.has_value(), c.record) << c.text;
        if (read) {
            EXPECT_EQ(read->Gold, c.gold) << c.text;
            EXPECT_EQ(read->Level, 2) << c.text;
            EXPECT_EQ(read->CreatedDate, kNowLocalTicks) << c.text;
        }
        EXPECT_EQ(log.Count("Record 'USER_DATA'"), 1) << c.text;
        EXPECT_TRUE(log.Contains(c.in)) << c.text;
        // The fallback matches none of the texts above, so a copy that was not kept fails the
        // check.
        EXPECT_EQ(PlayerPrefs::GetString("USER_DATA.damaged", "none"), c.text) << c.text;
    }

    // A list with one damaged entry keeps the constructor's list as a whole.
    Engine::LogCapture log;
    auto inventory =
        JsonRecord::Parse<InventorySaveData>("INVENTORY_DATA", R"({"itemList":[{"Id":7},{"Num":"x"}]})");
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->itemList.empty());
    // The log gives the path to the bad value inside the list, counting entries from 0.
    EXPECT_TRUE(log.Contains("'itemList[1].Num'"));

    // The same damage found again keeps one copy; a different one never overwrites it.
    JsonRecord::Parse<UserData>("PROFILE_DATA", "oops");
    JsonRecord::Parse<UserData>("PROFILE_DATA", "oops");
    JsonRecord::Parse<UserData>("PROFILE_DATA", "worse");
    EXPECT_EQ(PlayerPrefs::GetString("PROFILE_DATA.damaged"), "oops");
    EXPECT_EQ(PlayerPrefs::GetString("PROFILE_DATA.damaged.1"), "worse");
    EXPECT_FALSE(PlayerPrefs::HasKey("PROFILE_DATA.damaged.2"));
}

// Counts the two events and, on a gold change, copies the text stored at that moment, which shows
// whether the save came first. A test must call Listen() before the spending it wants to observe.
class UserDataMgrTest : public RecordFixture {
protected:
    int goldEvents = 0, ticketEvents = 0;
    std::string storedAtEvent;
    void Listen() {
        EventManager::AddListener(NormalEventName::GoldChange, [this] {
            ++goldEvents;
            storedAtEvent = PlayerPrefs::GetString(GameConst::USER_DATA);
        });
        EventManager::AddListener(NormalEventName::TicketChange, [this] { ++ticketEvents; });
    }
};

TEST_F(UserDataMgrTest, NewPlayer_SpendsGoldStoringBeforeItsOneEvent) {
    UserDataMgr* mgr = UserDataMgr::Instance();
    Listen();
    UserData& data = mgr->GetUserData();
    EXPECT_EQ(data.Gold, 100);
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.Ticket, 0);
    EXPECT_EQ(data.Country, "us");
    EXPECT_EQ(data.UserName, "");
    EXPECT_FALSE(data.UserID);
    EXPECT_EQ(data.CreatedDate, kNowLocalTicks);
    // Fetching the record creates it in memory without storing it; the first change writes it.
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConst::USER_DATA));

    EXPECT_TRUE(mgr->UseGold(100));
    EXPECT_EQ(goldEvents, 1);
    // The listener ran during UseGold() and already found 0 in the store, so a listener may rely
    // on the saved record.
    EXPECT_EQ(nlohmann::json::parse(storedAtEvent)["Gold"], 0);
    EXPECT_EQ(&mgr->GetUserData(), &data);

    // Spending more than the balance returns false and leaves things as they were: no event, and
    // the same stored text.
    const std::string before = PlayerPrefs::GetString(GameConst::USER_DATA);
    EXPECT_FALSE(mgr->UseGold(1));
    EXPECT_FALSE(mgr->UseTicket(1));
    EXPECT_EQ(goldEvents, 1);
    EXPECT_EQ(ticketEvents, 0);
    EXPECT_EQ(PlayerPrefs::GetString(GameConst::USER_DATA), before);

    mgr->AddGold(30);
    mgr->AddTicket(2);
    // Adding stores the new balance but raises no event; spending is what raises one.
    EXPECT_EQ(Stored(GameConst::USER_DATA)["Gold"], 30);
    EXPECT_EQ(Stored(GameConst::USER_DATA)["Ticket"], 2);
    EXPECT_EQ(goldEvents, 1);
    EXPECT_EQ(ticketEvents, 0);
    EXPECT_TRUE(mgr->UseTicket(2));
    EXPECT_EQ(ticketEvents, 1);
    // A negative amount passes the test and raises the balance, as the template does.
    EXPECT_TRUE(mgr->UseGold(-5));
    // The balance was 30, and 30 - (-5) is 35.
    EXPECT_EQ(data.Gold, 35);
}

// A change whose result would not fit in an int is refused: the value stays and one line is
// logged. From max - 1, AddGold(2) and UseGold(-2) would both reach max + 1 and return false,
// while AddGold(1) lands exactly on the maximum.
TEST_F(UserDataMgrTest, CountsNeverLeaveThe32BitRange) {
    UserDataMgr* mgr = UserDataMgr::Instance();
    Listen();
    UserData& data = mgr->GetUserData();
    data.Gold = std::numeric_limits<int>::max() - 1;
    data.Level = std::numeric_limits<int>::max();
    mgr->SaveUserData();
    int levelUps = 0;
    UserDataMgr::SetLevelUpReporter([&](int) { ++levelUps; });
    Engine::LogCapture log;
    EXPECT_FALSE(mgr->AddGold(2));
    EXPECT_FALSE(mgr->UseGold(-2));
    EXPECT_TRUE(mgr->AddGold(1));
    EXPECT_EQ(data.Gold, std::numeric_limits<int>::max());
    mgr->NextLevel();
    EXPECT_EQ(data.Level, std::numeric_limits<int>::max());
    EXPECT_EQ(levelUps, 0);
    data.Ticket = std::numeric_limits<int>::min() + 1;
    EXPECT_FALSE(mgr->AddTicket(-2));
    EXPECT_EQ(data.Ticket, std::numeric_limits<int>::min() + 1);
    // The four refusals are AddGold(2), UseGold(-2), NextLevel() and AddTicket(-2), which from min
    // + 1 would reach min - 1.
    EXPECT_EQ(log.Count("leaves the 32-bit range; refused"), 4);
    EXPECT_EQ(goldEvents, 0);
    EXPECT_EQ(Stored(GameConst::USER_DATA)["Gold"], std::numeric_limits<int>::max());
    // The reporter is shared by the class and holds a reference to this test's local counter, so
    // it has to be removed before the counter goes.
    UserDataMgr::SetLevelUpReporter(nullptr);
}

TEST_F(UserDataMgrTest, ChangesAreStoredAndLevelUpsReported) {
    UserDataMgr* mgr = UserDataMgr::Instance();
    std::vector<int> levels;
    UserDataMgr::SetLevelUpReporter([&](int level) { levels.push_back(level); });

    // The name is changed by broadcasting, not by calling the manager, so the manager must already
    // exist to hear it; Instance() above sees to that.
    for (const char* name : {"Mia \"M\"", ""}) {
        EventManager::BroadcastEvent(StringEventName::ChangePlayerName, std::string(name));
        EXPECT_EQ(Stored(GameConst::USER_DATA)["UserName"], name);
        EXPECT_EQ(Stored(GameConst::USER_DATA)["IsUpdatePlayerName"], true);
    }
    mgr->NextLevel();
    mgr->NextLevel();
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(Stored(GameConst::USER_DATA)["Level"], 2);

    mgr->UpdateHighScore(50);
    // With the key gone, a later write would show as the key coming back. Neither the equal score
    // 50 nor the lower 10 beats the record, so nothing is stored.
    PlayerPrefs::DeleteKey(GameConst::USER_DATA);
    mgr->UpdateHighScore(50);
    mgr->UpdateHighScore(10);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConst::USER_DATA));
    mgr->OnLinkGoogleAccount();
    EXPECT_EQ(Stored(GameConst::USER_DATA)["CurLoginType"], 1);
    mgr->OnLinkAppleAccount();
    mgr->UpdatePlayerCountry("de");
    mgr->OnReviewComplete();
    // A store writes the whole record, so the high score of 50 is back although the key was
    // deleted after it was first saved.
    auto stored = Stored(GameConst::USER_DATA);
    EXPECT_EQ(stored["CurLoginType"], 2);
    EXPECT_EQ(stored["HighScore"], 50);
    EXPECT_EQ(stored["Country"], "de");
    EXPECT_EQ(stored["IsUpdateCountry"], true);
    EXPECT_EQ(stored["IsReivewComplete"], true);
    UserDataMgr::SetLevelUpReporter(nullptr);
}

// A restart: the world goes, and the store is loaded again from its file.
class RestartTest : public RecordFixture {
protected:
    Testing::TempDir dir;
    void Start() {
        PlayerPrefs::Initialize(dir.Path());
        Engine::Clock::SetFixed(kNowUtc, 60);
    }
    // The order matters: the save puts the store into its file while the world still exists, the
    // reset drops what is in memory, and Start() loads the file and fixes the clock again.
    void Restart() {
        ASSERT_TRUE(PlayerPrefs::Save());
        Engine::World::Reset();
        Start();
    }
    // Changes the file alone, not the loaded store, so the edit shows after the next Restart().
    // That restart saves first, so make no change to the store in between, or the edit could be
    // written over.
    void EditFile(const std::string& key, const std::string& text) {
        auto doc = nlohmann::ordered_json::parse(dir.Read(PlayerPrefs::kFileName));
        doc["strings"][key] = text;
        dir.Write(PlayerPrefs::kFileName, doc.dump(2));
    }
};

TEST_F(RestartTest, PlayerRecord_SurvivesARestartExactly) {
    Start();
    {
        UserDataMgr* mgr = UserDataMgr::Instance();
        mgr->ChangePlayerName("Ana \\ \"Z\" \xF0\x9F\x90\x99");
        // Writing through the reference changes memory only. AddGold() below stores the whole
        // record, these two fields with it, and its -40 takes the gold from 100 to 60.
        mgr->GetUserData().CreatedDate = std::numeric_limits<std::int64_t>::max();
        mgr->GetUserData().UserID = "id-1";
        mgr->AddGold(-40);
        mgr->NextLevel();
    }
    const std::string before = PlayerPrefs::GetString(GameConst::USER_DATA);
    Restart();
    UserData& data = UserDataMgr::Instance()->GetUserData();
    EXPECT_EQ(data.UserName, "Ana \\ \"Z\" \xF0\x9F\x90\x99");
    EXPECT_EQ(data.CreatedDate, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(data.UserID, "id-1");
    EXPECT_EQ(data.Gold, 60);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(JsonRecord::ToText(data), before);
}

TEST_F(RestartTest, PlayerRecordDamagedByHand_ReadsAsANewPlayerWithTheCopyKept) {
    Start();
    UserDataMgr::Instance()->AddGold(400);
    // This restart creates the file that EditFile() needs and leaves a freshly loaded, unchanged
    // store behind.
    Restart();
    // The text is cut off inside a key. Its 500 gold is still legible but is not used: the player
    // starts again from 100.
    const std::string damaged = R"({"UserID":null,"UserName":"Ana","Gold":500,"Lev)";
    EditFile(GameConst::USER_DATA, damaged);
    Engine::LogCapture log;
    Restart();
    UserDataMgr* mgr = UserDataMgr::Instance();
    EXPECT_EQ(mgr->GetUserData().Gold, 100);
    EXPECT_EQ(mgr->GetUserData().UserName, "");
    EXPECT_EQ(log.Count("Record 'USER_DATA'"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("USER_DATA.damaged"), damaged);
    // Untouched until the new record's first change, which the next start reads back.
    EXPECT_EQ(PlayerPrefs::GetString(GameConst::USER_DATA), damaged);
    mgr->AddGold(1);
    Restart();
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().Gold, 101);
    EXPECT_EQ(PlayerPrefs::GetString("USER_DATA.damaged"), damaged);
}

}  // namespace
