/*
 * Tests the daily challenge, daily reward and setting records under a fixed clock, both through
 * their managers and as the JSON text they leave in PlayerPrefs. The challenge takes its month
 * from local time, whereas reward claims go by the UTC date. Changes are stored at once, and
 * merely reading a new record stores nothing. The last test saves to a directory, resets the world
 * and loads again, which shows what survives a restart and how a damaged field is handled.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "template/records/stored/DailyChallengeDataMgr.h"
#include "template/records/stored/DailyRewardDataMgr.h"
#include "template/records/stored/SettingDataMgr.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;

class DailyRecordsTest : public Testing::WorldFixture {
protected:
    // Comparing parsed JSON rather than text keeps the expectations independent of key order and
    // spacing.
    static nlohmann::json Stored(const char* key) {
        return nlohmann::json::parse(PlayerPrefs::GetString(key));
    }
};

TEST_F(DailyRecordsTest, Challenge_MonthOfCreationCountAndGifts) {
    // 23:30 UTC on the last of January is already February where the player is.
    Engine::Clock::SetFixed(DateTime::FromParts(2025, 1, 31, 23, 30), 120);
    // The clock is fixed first because the record takes its month when it is created: 23:30 plus
    // 120 minutes is 01:30 on 1 February.
    auto* mgr = Pindle::DailyChallengeDataMgr::Instance();
    auto& data = mgr->GetDailyChallengeData();
    EXPECT_EQ(data.CurrentMonth, "2025-02");
    EXPECT_EQ(data.Count, 0);
    EXPECT_EQ(data.GiftStateList, std::vector<bool>(5, false));
    EXPECT_FALSE(PlayerPrefs::HasKey("DAILY_CHALLENGE_DATA"));

    mgr->OpenGift(2);
    EXPECT_EQ(Stored("DAILY_CHALLENGE_DATA")["GiftStateList"],
              nlohmann::json::parse("[false,false,true,false,false]"));
    mgr->FinishChallenge();
    EXPECT_EQ(mgr->GetCount(), 1);

    // Ids -1 and 5 lie just outside the five gifts, 0 to 4. Each is logged, and the stored text
    // must stay exactly as it was.
    const std::string before = PlayerPrefs::GetString("DAILY_CHALLENGE_DATA");
    Engine::LogCapture log;
    for (int id : {-1, 5}) mgr->OpenGift(id);
    EXPECT_EQ(log.Count("names no gift"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("DAILY_CHALLENGE_DATA"), before);

    // The month comes from the argument, not from the clock, which still stands in February.
    mgr->ResetChallenge("2025-03");
    EXPECT_EQ(Stored("DAILY_CHALLENGE_DATA"),
              nlohmann::json::parse(R"({"CurrentMonth":"2025-03","Count":0,)"
                                    R"("GiftStateList":[false,false,false,false,false]})"));
}

TEST_F(DailyRecordsTest, Reward_ClaimsByTheUtcDate) {
    // Local time is already the 3rd; the day key stays the UTC date.
    Engine::Clock::SetFixed(DateTime::FromParts(2025, 3, 2, 22, 0), 180);
    auto* mgr = Pindle::DailyRewardDataMgr::Instance();
    EXPECT_TRUE(mgr->ReadyToClaim());
    EXPECT_FALSE(mgr->IsClaimedAds());

    mgr->Claim();
    EXPECT_TRUE(mgr->IsClaimed());
    EXPECT_FALSE(mgr->ReadyToClaim());
    // Day keys are written month first, so 03/02/2025 is 2 March.
    EXPECT_EQ(Stored("DAILY_REWARD_DATA"),
              nlohmann::json::parse(R"({"AdsClaimDay":"","CurrentClaimDay":"03/02/2025","ClaimCount":1})"));
    mgr->ClaimAds();  // the day is claimed: only the ad day is set
    EXPECT_EQ(mgr->GetDailyRewardData().ClaimCount, 1);
    EXPECT_TRUE(mgr->IsClaimedAds());

    // Only about two hours have passed since the claim, but the UTC date has changed, and that
    // alone opens a new day.
    Engine::Clock::SetFixed(DateTime::FromParts(2025, 3, 3, 0, 0, 1), 180);
    EXPECT_FALSE(mgr->IsClaimed());
    EXPECT_FALSE(mgr->IsClaimedAds());
    EXPECT_TRUE(mgr->ReadyToClaim());
    mgr->ClaimAds();  // an unclaimed day: claimed by the ad too
    EXPECT_EQ(Stored("DAILY_REWARD_DATA"),
              nlohmann::json::parse(
                  R"({"AdsClaimDay":"03/03/2025","CurrentClaimDay":"03/03/2025","ClaimCount":2})"));

    // The reset also clears the claimed day, so the reward can be claimed again on the same date.
    mgr->ResetData();
    EXPECT_EQ(Stored("DAILY_REWARD_DATA")["ClaimCount"], 0);
    EXPECT_TRUE(mgr->ReadyToClaim());
}

TEST_F(DailyRecordsTest, RecordsSurviveARestartAndDamageLosesNothing) {
    Testing::TempDir dir;
    // With a directory behind them the preferences can outlive the world reset; the same path is
    // given again afterwards.
    PlayerPrefs::Initialize(dir.Path());
    Engine::Clock::SetFixed(DateTime::FromParts(2025, 6, 1, 12, 0));
    Pindle::SettingDataMgr::Instance()->ChangeMusicValue(true);
    Pindle::DailyRewardDataMgr::Instance()->Claim();
    Pindle::DailyChallengeDataMgr::Instance()->OpenGift(4);
    // Written over the manager's own text and before Save, so the next run loads a record with one
    // good field and one of the wrong type.
    PlayerPrefs::SetString("SETTING_DATA", R"({"IsSoundOff":true,"IsMusicOff":"yes"})");
    ASSERT_TRUE(PlayerPrefs::Save());

    Engine::World::Reset();
    PlayerPrefs::Initialize(dir.Path());
    Engine::Clock::SetFixed(DateTime::FromParts(2025, 6, 1, 18, 0));
    Engine::LogCapture log;
    const auto& setting = Pindle::SettingDataMgr::Instance()->GetSettingData();
    EXPECT_TRUE(setting.IsSoundOff);
    EXPECT_FALSE(setting.IsMusicOff);  // damaged: its default, the text kept
    EXPECT_TRUE(log.Contains("'IsMusicOff'"));
    // The whole original text is kept under a second key, not just the field that failed.
    EXPECT_EQ(PlayerPrefs::GetString("SETTING_DATA.damaged"), R"({"IsSoundOff":true,"IsMusicOff":"yes"})");
    // The claim was made at 12:00 and the clock now shows 18:00 of the same day, so it still
    // counts.
    EXPECT_TRUE(Pindle::DailyRewardDataMgr::Instance()->IsClaimed());
    EXPECT_TRUE(Pindle::DailyChallengeDataMgr::Instance()->GetDailyChallengeData().GiftStateList[4]);
}

}  // namespace
