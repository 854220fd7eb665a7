/*
 * Checks typed reads and writes over the integer, float and text preferences, then the currency
 * and sound accessors built on them, and last the calendar logic of TimeStruct. Values are written
 * through one layer and often read back through the one below, which pins the stored key and
 * format as well as the result. The store tests share the engine's preferences and count on
 * starting with nothing stored; the TimeStruct tests need no fixture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/DataManager.h"
#include "framework/data/PrefsStore.h"
#include "framework/data/TimeStruct.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::DataManager;
using Vantix::Systems::TimeStruct;

using PrefsStoreTest = Testing::WorldFixture;

// A stored 2 or -1 reads as false even when the default is true, so the default applies only to an
// absent key and never to an odd value.
TEST_F(PrefsStoreTest, GetBool_TrueOnlyForExactlyOne) {
    struct Case {
        const char* name;
        bool stored;
        int value;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"two", true, 2, true, false},
        {"one", true, 1, false, true},
        {"zero", true, 0, true, false},
        {"minus one", true, -1, true, false},
        {"absent, default true", false, 0, true, true},
        {"absent, default false", false, 0, false, false},
    };
    for (const auto& c : cases) {
        // Without this wipe the two absent cases would read the -1 left by the case before them.
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) PrefsStore::SetInt("flag", c.value);
        EXPECT_EQ(PrefsStore::GetBool("flag", c.defaultValue), c.expected) << c.name;
    }
}

TEST_F(PrefsStoreTest, RecordsRoundTripAsJsonText) {
    PrefsStore::SetVector3("v3", {1.5f, -2, 3});
    PrefsStore::SetColor("c", {0.25f, 0.5f, 0.75f, 1});
    PrefsStore::SetTime("t", TimeStruct(2024, 3, 1, 23, 59, 58));
    // The four-component calls are given a struct local to this test, so they have to work with a
    // caller's own type that has x, y, z and w.
    struct V4 {
        float x = 0, y = 0, z = 0, w = 0;
    };
    PrefsStore::SetVector4("v4", V4{1, 2, 3, 4});

    EXPECT_EQ(PrefsStore::GetVector3("v3", {}), Engine::Vector3(1.5f, -2, 3));
    EXPECT_EQ(PrefsStore::GetColor("c", {}), Engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(PrefsStore::GetTime("t", {}), TimeStruct(2024, 3, 1, 23, 59, 58));
    EXPECT_EQ(PrefsStore::GetVector4("v4", V4{}).w, 4);
    // Reading the raw text pins the saved format: a JSON object with a member named y, not merely
    // something the getter can undo.
    EXPECT_EQ(nlohmann::json::parse(PrefsStore::GetString("v3")).at("y").get<float>(), -2);
    EXPECT_EQ(PrefsStore::GetVector2("absent", {7, 8}), Engine::Vector2(7, 8));
}

TEST_F(PrefsStoreTest, DamagedRecordGivesTheDefaultWithOneLogLine) {
    Engine::LogCapture log;
    // Two kinds of damage: this text breaks off inside an object, while the next one is valid JSON
    // of the wrong shape. Each read falls back to its default and logs once, hence the count of 2.
    PrefsStore::SetString("t", "{\"Year\": 20");
    PrefsStore::SetString("v2", "[1, 2]");
    EXPECT_EQ(PrefsStore::GetTime("t", TimeStruct(1, 2, 3, 4, 5, 6)), TimeStruct(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(PrefsStore::GetVector2("v2", {9, 9}), Engine::Vector2(9, 9));
    EXPECT_EQ(log.Count("PrefsStore"), 2);
}

TEST_F(PrefsStoreTest, SpendChangesNothingWhenTheBalanceIsShort) {
    struct Case {
        // A balance equal to the price is enough, so 150 - 150 leaves 0, while 100 - 150 leaves
        // the 100 untouched instead of stopping at 0.
        int balance, spend, expected;
    } cases[] = {{100, 150, 100}, {150, 150, 0}, {150, 1, 149}, {0, 0, 0}};
    for (const auto& c : cases) {
        DataManager::Set_Money(c.balance);
        DataManager::Spend_Money(c.spend);
        EXPECT_EQ(DataManager::Get_Money(), c.expected) << c.balance << " - " << c.spend;
    }
}

TEST_F(PrefsStoreTest, EarnAddsUnderItsOwnKey) {
    DataManager::Earn_Money(25);
    DataManager::Earn_Money(25);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RESOURCE_MONEY"), 50);
    // Earning a negative amount is not refused or held at zero: 0 + -3 is stored as -3.
    DataManager::Earn_Gem(-3);
    EXPECT_EQ(DataManager::Get_Gem(), -3);
    EXPECT_EQ(DataManager::Get_Ticket(), 0);
}

TEST_F(PrefsStoreTest, CurrencySumsSaturateInsteadOfWrapping) {
    struct Case {
        // The first sum would be five past INT_MAX and the last nine below INT_MIN, so the clamp
        // has to work at both ends.
        int balance, earn, expected;
    } cases[] = {{INT_MAX - 5, 10, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 1, -10, INT_MIN}};
    for (const auto& c : cases) {
        DataManager::Set_Key(c.balance);
        DataManager::Earn_Key(c.earn);
        EXPECT_EQ(DataManager::Get_Key(), c.expected) << c.balance << " + " << c.earn;
    }
    DataManager::Set_Ticket(INT_MAX);
    DataManager::Spend_Ticket(INT_MIN);  // enough, and the difference does not fit
    EXPECT_EQ(DataManager::Get_Ticket(), INT_MAX);
}

TEST_F(PrefsStoreTest, SoundSwitchesReadTheirDefaultsUntilSet) {
    EXPECT_TRUE(DataManager::Get_MusicOn(true));
    EXPECT_EQ(DataManager::Get_MasterVolume(1), 1);
    DataManager::Set_MusicOn(false);
    DataManager::Set_SFXVolume(0.25f);
    EXPECT_FALSE(DataManager::Get_MusicOn(true));
    // The -1 default tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SOUND_MUSIC_ON", -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("SOUND_SFX_VOLUME"), 0.25f);
}

// Year is compared before month and month before day: March 1 follows February 28 although 1 is
// less than 28. One second across midnight counts as a new day, almost 24 hours within one date
// does not, and an earlier date never does.
TEST(TimeStruct, IsNewDayComparesDatesOnly) {
    struct Case {
        TimeStruct now, checkpoint;
        bool expected;
    } cases[] = {
        {{2024, 3, 1, 0, 0, 0}, {2024, 2, 28, 0, 0, 0}, true},
        {{2024, 3, 5, 23, 59, 0}, {2024, 3, 5, 0, 0, 0}, false},
        {{2024, 3, 6, 0, 0, 0}, {2024, 3, 5, 23, 59, 59}, true},
        {{2024, 1, 1, 0, 0, 0}, {2023, 12, 31, 0, 0, 0}, true},
        {{2023, 12, 31, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, false},
        {{2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.now.IsNewDay(c.checkpoint), c.expected) << c.now.Month << "/" << c.now.Day;
}

TEST(TimeStruct, BreaksAnInstantIntoItsCivilFields) {
    using namespace std::chrono;
    // The instant is built in UTC on a leap day, so a conversion through a local time zone would
    // shift the expected 13:07:09 on machines set elsewhere.
    auto t = sys_days{year{2024} / 2 / 29} + hours{13} + minutes{7} + seconds{9};
    EXPECT_EQ(TimeStruct(time_point_cast<system_clock::duration>(t)), TimeStruct(2024, 2, 29, 13, 7, 9));
}

}  // namespace
