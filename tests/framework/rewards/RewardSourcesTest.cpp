/*
 * Checks reward sources, most of them loaded from JSON assets under data/Rewards. A test asks a
 * source for a record through GenerateValue, checks its value, icon and special flag, then runs
 * the record's applyAction and compares DataManager balances before and after. The tests share
 * those balances and the random state seeded in SetUp, and the last one swaps the global asset
 * root, which has to be put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/data/DataManager.h"
#include "framework/rewards/sources/GachaItemInFeature.h"
#include "framework/rewards/sources/GachaMoneyInFeature.h"
#include "framework/rewards/sources/UnitInFeature.h"
#include "framework/utils/RandomSource.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::DataManager;
using Vantix::SourceInGame::GachaItemInFeature;
using Vantix::SourceInGame::GachaMoneyInFeature;
using Vantix::SourceInGame::UnitInFeature;

class RewardSourcesTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The gacha amounts are random, so a fixed seed makes a run repeatable.
        Vantix::RandomSource::SetSeed(7);
    }
    static std::string Path(const std::string& type) { return "data/Rewards/" + type; }
};

TEST_F(RewardSourcesTest, ShippedSourcesGrantTheirCurrencyTimesTheBonus) {
    struct Case {
        const char* type;
        int value;  // the static sources' defaults; the gacha ones draw 1 to 3 times their factor
        std::function<int()> balance;
    };
    const Case cases[] = {
        {"StaticMoneyInFeature", 100, &DataManager::Get_Money},
        {"StaticGemInFeature", 1, &DataManager::Get_Gem},
        {"StaticKeyInFeature", 1, &DataManager::Get_Key},
        {"StaticTicketInFeature", 1, &DataManager::Get_Ticket},
        {"GachaMoneyInFeature", 0, &DataManager::Get_Money},
        {"GachaGemInFeature", 0, &DataManager::Get_Gem},
        {"GachaKeyInFeature", 0, &DataManager::Get_Key},
        {"GachaTicketInFeature", 0, &DataManager::Get_Ticket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto source = UnitInFeature::Load(Path(c.type));
        ASSERT_NE(source, nullptr);
        // A second load of the same path has to return the same shared object, not an equal copy.
        EXPECT_EQ(UnitInFeature::Load(Path(c.type)), source);
        Vantix::Systems::ResourceInGameStruct record = source->GenerateValue();
        ASSERT_NE(record.icon, nullptr);
        EXPECT_NE(Engine::Sprite::Load(record.icon->path), nullptr);
        // A zero in the table marks a random amount, for which only the check for a positive value
        // applies.
        if (c.value) {
            EXPECT_EQ(record.value, c.value);
        }
        EXPECT_GT(record.value, 0);
        EXPECT_EQ(record.special, 0);
        int before = c.balance();
        ASSERT_TRUE(record.applyAction);
        record.applyAction(record.value, 2);
        // The second argument multiplies the amount: 100 applied with 2 raises the balance by 200.
        // Taking the difference matters because a static row and a gacha row use the same balance.
        EXPECT_EQ(c.balance() - before, 2 * record.value);
    }
}

TEST_F(RewardSourcesTest, GachaAmountDrawsFromMinUpToButNotIncludingMax) {
    struct Case {
        int minValue, maxValue, factor;
        std::set<int> amounts;
        int maxAfter;
    };
    // The amount is a draw from minValue to maxValue - 1, times factor: 1 and 4 with factor 10
    // give 10, 20 or 30. Equal bounds give the bound itself, so 5 and 5 give 50.
    const Case cases[] = {
        {5, 5, 10, {50}, 5},
        {1, 4, 10, {10, 20, 30}, 4},
        {5, 2, 1, {5}, 5},  // a maximum below the minimum is raised to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minValue * 100 + c.maxValue);
        auto source = std::make_shared<GachaMoneyInFeature>();
        source->minValue = c.minValue;
        source->maxValue = c.maxValue;
        source->factor = c.factor;
        std::set<int> seen;
        // Many draws fill the set, so the comparison catches an amount that never comes up as well
        // as one outside the range.
        for (int i = 0; i < 300; ++i) seen.insert(source->GenerateValue().value);
        EXPECT_EQ(seen, c.amounts);
        EXPECT_EQ(source->maxValue, c.maxAfter);
    }
}

TEST_F(RewardSourcesTest, SpecialItemsPickAnIconByIndexAndGrantNothing) {
    auto source =
        std::dynamic_pointer_cast<GachaItemInFeature>(UnitInFeature::Load(Path("GachaItemInFeature")));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->icons.size(), 4u);
    EXPECT_NE(source->alternativeResource, nullptr);
    std::set<int> picked;
    int money = DataManager::Get_Money();
    for (int i = 0; i < 100; ++i) {
        auto record = source->GenerateValue();
        EXPECT_EQ(record.special, 1);
        ASSERT_GE(record.value, 0);
        ASSERT_LT(record.value, 4);
        EXPECT_EQ(record.icon, source->icons[record.value]);
        // The value of a special item is an index into icons, not an amount, so applying it must
        // leave the money alone.
        record.applyAction(record.value, 2);
        picked.insert(record.value);
    }
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_EQ(DataManager::Get_Money(), money);

    Engine::LogCapture log;
    // Without icons there is nothing to index, and the record comes back with an empty applyAction
    // that must not be called.
    source->icons.clear();
    EXPECT_FALSE(source->GenerateValue().applyAction);
    EXPECT_EQ(log.Count("no item icons"), 1);
}

TEST_F(RewardSourcesTest, BadSourceAssetsGiveNothingAndOneLine) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    dir.Write("data/Odd.json", R"({"format": 1, "type": "PlatinumInFeature"})");
    // The alternative names the very asset being loaded, which is the shortest possible cycle.
    dir.Write("data/Loop.json", R"({"format": 1, "type": "GachaItemInFeature", "icons": [],
                                    "alternativeResource": "data/Loop"})");
    auto root = Engine::Resources::AssetsRoot();
    // Paths such as data/Odd now resolve inside the temporary directory, until the saved root is
    // restored at the end.
    Engine::Resources::SetAssetsRoot(dir.Path());
    Engine::LogCapture log;
    EXPECT_EQ(UnitInFeature::Load("data/Odd"), nullptr);
    EXPECT_EQ(log.Count("PlatinumInFeature"), 1);
    // A source whose alternative is itself loads, without the alternative, instead of recursing.
    auto loop = std::dynamic_pointer_cast<GachaItemInFeature>(UnitInFeature::Load("data/Loop"));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->alternativeResource, nullptr);
    EXPECT_EQ(log.Count("leads back to itself"), 1);
    Engine::Resources::SetAssetsRoot(root);
}

}  // namespace
