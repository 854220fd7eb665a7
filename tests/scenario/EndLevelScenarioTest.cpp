#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/SceneTable.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/data/DataManager.h"
#include "framework/utils/RandomSource.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/OEnum.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "sdk/Registry.h"
#include "sdk/core/ServiceClock.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Manager::DataManager;

template <typename Box>
bool Shown() {
    Box* box = Vantix::ScreenManager::GetScreen<Box>();
    return box && box->gameObject()->activeSelf();
}

// On the headless clock, as the app runs autoplay: the stand-ins keep the frames' time. No ad
// fills, so autoplay leaves the boosters and the chest's double reward alone.
class EndLevelScenarioTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Sdk::ServiceClock::UseFrameTime();
        Sdk::Settings services;
        services.ads = Sdk::AdsMode::NoFill;
        Sdk::Registry::Configure(services);
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
    }
};

// Five classic levels in the classic scene by autoplay: the third fills the first chest (No
// thanks), the fifth reaches the pen track's first step (Use), and every end screen is left by
// its Next.
TEST_F(EndLevelScenarioTest, Autoplay_PlaysThroughTheFirstChestAndTheFirstPenAward) {
    Engine::PlayerPrefs::DeleteAll();
    Vantix::RandomSource::SetSeed(11);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(3);
    ASSERT_EQ(Ostrel::App::Autoplay::Run(5, kDelta), 0);

    EXPECT_EQ(DataManager::Get_PassLevel(), 5);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 5);
    EXPECT_TRUE(DataManager::Get_LevelChestFirstTime());
    EXPECT_EQ(DataManager::Get_LevelChestPoint(), 2);
    EXPECT_FALSE(DataManager::Get_LevelChestCanClaim());
    const int drawn = DataManager::Get_LevelChestReward();
    EXPECT_TRUE(drawn == 50 || drawn == 100 || drawn == 200) << drawn;
    EXPECT_EQ(Vantix::DataManager::Get_Money(), drawn);

    auto shop = Engine::Resources::LoadAsset<Ostrel::Data::ItemShopData>(Ostrel::Data::ItemShopData::kPath);
    EXPECT_EQ(DataManager::Get_ReachPencilIndex(), 2);
    EXPECT_FALSE(DataManager::Get_ReachPencilCanClaim());
    EXPECT_EQ(DataManager::Get_PenCard(*shop, 3), Ostrel::OEnum::ItemShopState::Choosed);
    EXPECT_EQ(DataManager::Get_PenIndex(), 3);
    EXPECT_EQ(DataManager::Get_PenCard(*shop, 0), Ostrel::OEnum::ItemShopState::Owned);
    EXPECT_EQ(DataManager::Get_ReachBgIndex(), 1);

    EXPECT_FALSE(Shown<Ostrel::Box::EndgameBox>());
    EXPECT_FALSE(Shown<Ostrel::Box::LevelChestBox>());
    EXPECT_FALSE(Shown<Ostrel::Box::LevelSkinBox>());
}

// The end screen of the third level at rest, after its rewards: the header, the chest just
// opened, both tracks and the Next button, over the level. Kept as end-screen.png in the test
// temporary folder.
TEST_F(EndLevelScenarioTest, EndScreen_AtRestShowsTheChestTheTracksAndNext) {
    Engine::PlayerPrefs::DeleteAll();
    Engine::Sprite::SetDecodeOnLoad(true);
    DataManager::Set_CurrentLevel(2);
    DataManager::Set_LevelChestPoint(1);
    DataManager::Plus_PassLevel(2);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(3);
    Seconds(0.5f);
    ASSERT_NE(Ostrel::Manager::GameController::Instance(), nullptr);
    // As the play screen does once the win badge has played.
    DataManager::Plus_PassLevel(1);
    auto* end = Vantix::ScreenManager::OpenScreen<Ostrel::Box::EndgameBox>();
    ASSERT_NE(end, nullptr);
    Seconds(3.0f);
    if (auto* chest = Vantix::ScreenManager::GetScreen<Ostrel::Box::LevelChestBox>()) chest->Close();
    Frames(2);
    ASSERT_FALSE(end->block->activeSelf());

    Engine::OffscreenRenderer off(540, 960);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    off.SavePng(::testing::TempDir() + "end-screen.png");
    // The Next button's green pill left of its caption, 250 reference units above the bottom.
    Engine::Color32 next = off.GetPixel(130, 960 - 125);
    EXPECT_GT(next.g, next.r + 40);
    EXPECT_GT(next.g, next.b + 40);
}

}  // namespace
