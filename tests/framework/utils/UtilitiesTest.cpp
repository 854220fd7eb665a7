/*
 * Checks the logger's line format, resource lookup, the stored coin count, JSON parsing, the day
 * key, the frame rate choice and the reading of data. Many cases feed in bad input and expect an
 * empty result plus a fixed number of log messages, so each LogCapture is created just before the
 * calls it counts. State that outlives a test, such as the clock and the coin listener, is
 * released by the test that set it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/data/Clock.h"
#include "framework/data/ReadData.h"
#include "framework/pool/ResourceManager.h"
#include "framework/utils/Logger.h"
#include "framework/utils/PindleUtils.h"
#include "framework/utils/Utils.h"
#include "tests/support/WorldFixture.h"

namespace {

using UtilitiesTest = Testing::WorldFixture;

TEST(Logger, MyLogJoinsValuesAndWrapsThemInColour) {
    // Each value is followed by the separator, the last one included; a missing value prints as
    // null, and an empty colour falls back to magenta.
    EXPECT_EQ(Logger::BuildLine({"a", std::nullopt, "3"}, ""), "<color=magenta>a _ null _ 3 _ </color>");
    EXPECT_EQ(Logger::BuildLine({"x"}, "red"), "<color=red>x _ </color>");
    Engine::LogCapture log;
    Logger::MyLogError({"boom"}, true, nullptr, "");
    EXPECT_EQ(log.Count("<color=magenta>boom _ </color>"), 1);
}

// Lists two prefabs whose names agree up to the first dot, to force a clash of keys. It never
// supplies a template, as only the path index is tested.
class FakeArchive : public AssetArchive {
public:
    std::vector<std::string> GetAllAssetNames() const override {
        return {"assets/resources/popups/shoppopup.prefab",
                "assets/resources/popups/shoppopup.variant.prefab", "assets/resources/data/levels.json"};
    }
    const Engine::Template* LoadTemplate(std::string_view) const override { return nullptr; }
};

TEST_F(UtilitiesTest, ResourceManagerLoadsByLowerCasedPath) {
    const Engine::Template* popup = Engine::Resources::RegisterTemplate(
        "popups/shoppopup", [](Engine::Transform* p) { return Engine::GameObject::Create("ShopPopup", p); });
    ResourceManager* resources = ResourceManager::Instance();
    EXPECT_EQ(resources->gameObject()->name, "ResourceManager (Singleton)");
    // The template was registered in lower case, so this finds it only because Load lowers the
    // path first.
    EXPECT_EQ(resources->Load<Engine::Template>("Popups/ShopPopup"), popup);
    EXPECT_EQ(resources->Load<Engine::Template>("Popups/Missing"), nullptr);

    resources->SetAssetArchive(std::make_shared<FakeArchive>());
    // The key is the path without its assets/resources/ prefix and without everything from the
    // first dot on. Both prefabs reduce to the same key, and the one listed later wins.
    EXPECT_EQ(resources->archivePaths.at("popups/shoppopup"),
              "assets/resources/popups/shoppopup.variant.prefab");
    EXPECT_TRUE(resources->IsAssetPathInArchive("Data/Levels"));
    EXPECT_FALSE(resources->IsAssetPathInArchive("data/other"));
}

TEST_F(UtilitiesTest, CoinsAreStoredThenAnnounced) {
    std::vector<int> announced;
    auto* listener = Engine::GameObject::Create("label");
    // The subscription is tied to the listener object, which ends it when destroyed. That matters
    // because the event is static while the callback refers to a local vector.
    ResourceManager::CoinsChanged.AddListener([&](int v) { announced.push_back(v); }, listener);
    EXPECT_EQ(ResourceManager::Coins(), 0);
    ResourceManager::SetCoins(40);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Coins"), 40);
    Engine::Object::DestroyImmediate(listener);
    // The listener is gone, so 50 must not appear among the announced values.
    ResourceManager::SetCoins(50);
    EXPECT_EQ(announced, std::vector<int>{40});
}

struct Record {
    int level = 0;
};
// The JSON library finds this by argument-dependent lookup. Both at and get throw, on a missing
// key and on a wrong type.
void from_json(const nlohmann::json& j, Record& r) {
    r.level = j.at("level").get<int>();
}

TEST(PindleUtils, ParseReadsARecordAndReportsDamage) {
    EXPECT_EQ(PindleUtils::Parse<Record>(R"({"level": 7})")->level, 7);
    Engine::LogCapture log;
    // The first text is cut off and fails in the parser; the second is valid JSON but holds a
    // string where an int is read. Both give an empty result and one message.
    EXPECT_FALSE(PindleUtils::Parse<Record>(R"({"level": )"));
    EXPECT_FALSE(PindleUtils::Parse<Record>(R"({"level": "seven"})"));
    EXPECT_EQ(log.Count("PindleUtils"), 2);
}

TEST(PindleUtils, TheDayKeyIsTodaysUtcDateFromTheClock) {
    using namespace std::chrono;
    // Half an hour before midnight UTC, a local date in a zone an hour or more ahead would already
    // be the 10th. The day and month differ, so the month-first order shows as well.
    Vantix::Clock::SetNow(sys_days{year{2025} / 1 / 9} + hours{23} + minutes{30});
    EXPECT_EQ(PindleUtils::NowShortDateString(), "01/09/2025");
    // Puts the real clock back, so that later tests do not run on the fixed date.
    Vantix::Clock::Reset();
    EXPECT_NE(PindleUtils::NowShortDateString(), "01/09/2025");
}

TEST(Utils, TargetFrameRateRisesOnlyForNewAndroidLevels) {
    // 60 needs Android and a level of at least 29 written directly after "API-". A missing hyphen,
    // missing digits or another platform falls back to 30.
    struct Case {
        bool android;
        const char* os;
        int expected;
    } cases[] = {
        {true, "Android OS 10 / API-29 (QP1A)", 60},
        {true, "Android OS 9 / API-28 (PPR1)", 30},
        {true, "Android OS / API 29", 30},
        {true, "Android OS / API-", 30},
        {true, "no level here", 30},
        {false, "Android OS 10 / API-29", 30},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::TargetFrameRateFor(c.android, c.os), c.expected) << c.os;
    Engine::LogCapture log;
    EXPECT_EQ(Utils::UpdateTargetFrameRate(), 30);
    EXPECT_EQ(log.Count("******* "), 1);
}

TEST_F(UtilitiesTest, ReadDataReportsWhatItCannotRead) {
    auto* data = Engine::GameObject::Create("data")->AddComponent<ReadData>();
    EXPECT_EQ(ReadData::Instance(), data);
    EXPECT_EQ(data->ParseIntArray("1,2, 30"), (std::vector<int>{1, 2, 30}));
    Engine::LogCapture log;
    // One bad piece voids the whole result; the 1 before it is not returned.
    EXPECT_FALSE(data->ParseIntArray("1,x"));
    EXPECT_FALSE(data->ReadFileToString("/nonexistent/ostrel/file"));
    EXPECT_EQ(log.Count("Error parsing array: "), 1);
    EXPECT_EQ(log.Count("Error reading file: "), 1);
}

}  // namespace
