/*
 * Tests the player profile: its first contents, unlocking, the totals counted at the end of a
 * game, and the flag pictures. A new profile is built from the avatar and frame tables and stays
 * unsaved until something changes. End-of-game messages reach the manager through EventManager; it
 * updates and stores the totals, then raises the new removal total. Text that cannot be read back
 * leads to a new profile.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "framework/messages/EventManager.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::PlayerPrefs;

class ProfileTest : public Testing::WorldFixture {
protected:
    // The manager is fetched at each call, so the helper stays usable after a world reset replaces
    // it.
    static ProfileMgr& Mgr() { return *ProfileMgr::Instance(); }
    static nlohmann::json Stored() {
        return nlohmann::json::parse(PlayerPrefs::GetString(GameConst::PROFILE_DATA));
    }
};

TEST_F(ProfileTest, NewProfile_OwnsEveryTableIdInOrderAndIsStoredAtTheFirstChange) {
    auto avatars = AvatarImageSO::Load();
    auto frames = FrameImageSO::Load();
    ASSERT_TRUE(avatars && frames);
    ASSERT_GE(avatars->avatarConfigList.size(), 4u);
    ASSERT_GE(frames->frameConfigList.size(), 4u);

    const ProfileData& data = Mgr().Data();
    EXPECT_EQ(data.usingAvatarId, 1);
    EXPECT_EQ(data.usingFrameId, 1);
    ASSERT_EQ(data.avatarList.size(), avatars->avatarConfigList.size());
    // Comparing by index checks the order as well as the ids, and each table row must also have a
    // picture that loads.
    for (size_t i = 0; i < data.avatarList.size(); ++i) {
        EXPECT_EQ(data.avatarList[i].Id, avatars->avatarConfigList[i].id);
        EXPECT_TRUE(data.avatarList[i].IsUnlock);
        EXPECT_TRUE(avatars->avatarConfigList[i].image) << "avatar " << data.avatarList[i].Id;
    }
    ASSERT_EQ(data.frameList.size(), frames->frameConfigList.size());
    for (size_t i = 0; i < data.frameList.size(); ++i) {
        EXPECT_EQ(data.frameList[i].Id, frames->frameConfigList[i].id);
        EXPECT_TRUE(data.frameList[i].IsUnlock);
        EXPECT_TRUE(frames->frameConfigList[i].image) << "frame " << data.frameList[i].Id;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConst::PROFILE_DATA));

    // The first change writes the whole profile, not only the new frame id, so the avatar list can
    // be checked in the text too.
    Mgr().UseFrame(3);
    // Kept in a local value so that it can be put back after the reset, as if a later run had
    // found it.
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["usingFrameId"], 3);
    EXPECT_EQ(stored["avatarList"][0], nlohmann::json({{"Id", 1}, {"IsUnlock", true}}));

    // A later run reads it back; damaged text gives the new profile again.
    Engine::World::Reset();
    PlayerPrefs::SetString(GameConst::PROFILE_DATA, stored.dump());
    EXPECT_EQ(Mgr().Data().usingFrameId, 3);
    Engine::World::Reset();
    PlayerPrefs::SetString(GameConst::PROFILE_DATA, "{not json");
    EXPECT_EQ(Mgr().Data().usingFrameId, 1);
    EXPECT_EQ(Mgr().Data().avatarList.size(), avatars->avatarConfigList.size());
}

TEST_F(ProfileTest, Unlocks_MarkTheFirstEntryOrAppendOne) {
    ProfileData data;
    // Id 5 appears twice on purpose: only the first of the two is unlocked. Id 9 is absent and is
    // appended at index 3, giving four entries.
    data.avatarList = {AvatarData(1, true), AvatarData(5, false), AvatarData(5, false)};
    data.UnlockAvatar(5);
    data.UnlockAvatar(9);
    ASSERT_EQ(data.avatarList.size(), 4u);
    EXPECT_TRUE(data.avatarList[1].IsUnlock);
    EXPECT_FALSE(data.avatarList[2].IsUnlock);
    EXPECT_EQ(data.avatarList[3].Id, 9);
    Engine::LogCapture log;
    EXPECT_EQ(data.GetAvatarData(7), nullptr);
    EXPECT_EQ(log.Count("GetAvatarData error7"), 1);
    EXPECT_EQ(data.GetFrameData(7), nullptr);
    // No frame 7 exists yet, so this appends one that is already unlocked.
    data.UnlockFrame(7);
    ASSERT_NE(data.GetFrameData(7), nullptr);
    EXPECT_TRUE(data.GetFrameData(7)->IsUnlock);
}

TEST_F(ProfileTest, OnEndGame_CountsEachFlagApartSavesAndRaisesTheNewTotal) {
    std::vector<int> raised;
    // Called only to create the manager, which has to be there before the first end-of-game
    // message is sent.
    Mgr();
    EventManager::AddListener(GeneralEventName::NewHighScore, [&](int total) { raised.push_back(total); });
    struct Case {
        const char* name;
        bool isWin, isFirstTry;
        int removed;
        int numWin, firstTryWin, total;
    };
    // The cases build on one another without a reset, so the totals run on: 4, then 4 + 10 = 14,
    // then 14 + 0 = 14. A first try counts even when the game is lost, as the first row shows.
    const Case cases[] = {
        {"first-try loss", false, true, 4, 0, 1, 4},
        {"plain win", true, false, 10, 1, 1, 14},
        {"first-try win", true, true, 0, 2, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndGameData record;
        record.isWin = c.isWin;
        record.isFirstTry = c.isFirstTry;
        record.fennosRemove = c.removed;
        EventManager::OnEndGame(record);
        EXPECT_EQ(Stored()["numWin"], c.numWin);
        EXPECT_EQ(Stored()["firstTryWin"], c.firstTryWin);
        EXPECT_EQ(Stored()["numFennosRemoved"], c.total);
        // Stops the test before back() would read an empty vector.
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), c.total);
    }
    // One message per game, including the last, which adds nothing to the total.
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(ProfileTest, CountryImage_OnlyForTwoLetterCodesThatHaveAFlag) {
    EXPECT_TRUE(Mgr().GetCountryImage("us"));
    EXPECT_TRUE(Mgr().GetCountryImage("GB"));
    // "zz" has the right form but no flag. "u/" and ".." have two characters that are not both
    // letters, and the last code is an accented letter of two bytes followed by an s, three bytes
    // in all.
    for (const char* code : {"", "zz", "../x", "u", "usa", "u/", "..", "\xc3\xa9s"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Mgr().GetCountryImage(code));
    }
    // The picture used as a fallback must itself be loadable.
    EXPECT_TRUE(Engine::Sprite::Load(ProfileMgr::FALLBACK_FLAG));
}

}  // namespace
