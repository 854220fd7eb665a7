/*
 * Builds small level sets in a temporary folder and runs the set validator and the baker over
 * them. The fixture writes a tutorial, a guide and an empty challenge list; a test then saves its
 * own figures with Save() and lists them with Classic() before validating or baking. The assets
 * folder used for baking lies under the same root, so one removal clears everything.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "tests/tools/LevelFixtures.h"
#include "tools/levels/FigureGenerator.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/SetBaker.h"

namespace {

using namespace Ostrel::Tools;
namespace fs = std::filesystem;

bool HasCode(const SetReport& r, const std::string& code) {
    for (const auto& i : r.issues)
        if (i.issue.code == code) return true;
    return false;
}

class SmallSet : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("ostrel-set-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "demo");
        LevelSource tutorial = Shrunk("tut"), guide = Shrunk("gde");
        tutorial.kind = LevelKind::Tutorial;
        guide.kind = LevelKind::Guide;
        // Both sources start as the same house. Its scaled peak is 2.8 * 0.65 = 1.82, so 1.95
        // makes the guide a different figure.
        guide.points[4].position.y = 1.95f;
        Save(tutorial, "demo/tutorial");
        Save(guide, "demo/guide");
        std::ofstream(root_ / "challenge.json") << R"({"format": 1, "levels": []})";
    }
    void TearDown() override { fs::remove_all(root_); }

    static LevelSource Shrunk(const std::string& name) {
        LevelSource s = LevelFixtures::House();
        s.name = name;
        for (auto& p : s.points) p.position = p.position * 0.65f;
        return s;
    }
    void Save(const LevelSource& s, const std::string& path) {
        std::string error;
        ASSERT_TRUE(SaveLevelSource(s, root_ / (path + ".json"), error));
    }
    // Takes the entries as raw JSON, quotes and commas included; a second call replaces the list.
    void Classic(const std::string& levels) {
        std::ofstream(root_ / "classic.json") << "{\"format\": 1, \"levels\": [" << levels << "]}";
    }
    LevelSource Generated(int edges, std::uint64_t seed) {
        GenerateRequest req;
        req.edges = edges;
        req.seed = seed;
        std::string error;
        return *FigureGenerator::Generate(req, error);
    }

    fs::path root_;
};

TEST_F(SmallSet, ACleanSetHasNoIssues) {
    Save(Generated(5, 1), "a");
    Save(Generated(7, 2), "b");
    Classic(R"("a", "b")");
    const SetReport r = LevelSet::Validate(root_, {});
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(r.issues.empty()) << r.issues.front().where << " " << r.issues.front().issue.message;
    EXPECT_EQ(r.Count("classic"), 2);
}

TEST_F(SmallSet, FewerEdgesLaterInARunFailsButANewRunMayStartLower) {
    Save(Generated(7, 1), "a");
    Save(Generated(5, 2), "b");
    Classic(R"("a", "b")");
    EXPECT_TRUE(HasCode(LevelSet::Validate(root_, {}), "difficulty"));

    std::string entries;
    // Entries 0 to 4 have 5 edges and entries 5 to 9 have 6, so the count does not fall within the
    // ten. "b" with its 5 edges comes eleventh, where a new run begins and a lower count is
    // allowed.
    for (int i = 0; i < 10; ++i) {
        Save(Generated(5 + i / 5, 10 + i), "r" + std::to_string(i));
        entries += "\"r" + std::to_string(i) + "\", ";
    }
    Classic(entries + "\"b\"");
    EXPECT_FALSE(LevelSet::Validate(root_, {}).HasErrors());
}

TEST_F(SmallSet, RepeatedAndMirroredFiguresAndWrongFlagsFail) {
    LevelSource a = Generated(8, 3), mirrored = a, challenge = Generated(9, 4);
    mirrored.name = "mirrored";
    for (auto& p : mirrored.points) p.position.x = -p.position.x;
    for (auto& e : mirrored.edges)
        for (auto& v : e.via) v.x = -v.x;
    challenge.challenge = true;
    for (auto& p : challenge.points) p.dot = true;
    Save(a, "a");
    Save(mirrored, "m");
    Save(challenge, "c");
    // The entries after the first each plant a problem: "m" is the mirror image of "a", "c" is a
    // challenge level in the classic list, "a" comes a second time, and "missing" has no source
    // file.
    Classic(R"("a", "m", "c", "a", "missing")");
    const SetReport r = LevelSet::Validate(root_, {});
    EXPECT_TRUE(HasCode(r, "duplicate-figure"));
    EXPECT_TRUE(HasCode(r, "challenge-flag"));
    EXPECT_TRUE(HasCode(r, "listed-twice"));
    EXPECT_TRUE(HasCode(r, "source"));
}

TEST_F(SmallSet, ListPathsMayNotLeaveTheFolder) {
    Classic(R"("../../etc/passwd")");
    EXPECT_TRUE(HasCode(LevelSet::Validate(root_, {}), "list"));
}

TEST_F(SmallSet, BakingTheSetWritesLevelsAndListsInOrderAndRemovesStaleLevels) {
    LevelSource a = Generated(5, 1), b = Generated(7, 2);
    // These names differ from the file names and run against the alphabet, which shows that baked
    // files are named after the level and that the list keeps the order of classic.json.
    a.name = "zeta";
    b.name = "alpha";
    Save(a, "a");
    Save(b, "b");
    Classic(R"("a", "b")");
    const fs::path assets = root_ / "assets";
    fs::create_directories(assets / "levels/classic");
    std::ofstream(assets / "levels/classic/dropped.json") << "{}";

    const BakedSet set = SetBaker::Bake(root_, assets);
    ASSERT_TRUE(set.errors.empty()) << set.errors.front();
    // Nothing has been written yet: the leftover is found by comparing the baked set with the
    // folder, and Write() then removes it.
    EXPECT_EQ(SetBaker::StaleFiles(set, assets),
              std::vector<fs::path>{assets / "levels/classic/dropped.json"});
    std::string error;
    ASSERT_TRUE(SetBaker::Write(set, assets, error)) << error;
    for (const char* file : {"levels/classic/zeta.json", "levels/classic/alpha.json", "levels/Tutorial.json",
                             "levels/Guide.json", "data/ChallengeLevels.json"})
        EXPECT_TRUE(fs::is_regular_file(assets / file)) << file;
    EXPECT_FALSE(fs::exists(assets / "levels/classic/dropped.json"));
    EXPECT_EQ(*Engine::Resources::ReadText(assets / "data/ClassicLevels.json"),
              "{\n  \"format\": 1,\n  \"levels\": [\n    \"levels/classic/zeta\",\n    "
              "\"levels/classic/alpha\"\n  ]\n}\n");
}

TEST_F(SmallSet, ANameThatCannotNameAFileStopsTheBake) {
    LevelSource a = Generated(5, 1);
    a.name = "../escape";
    Save(a, "a");
    Classic(R"("a")");
    const BakedSet set = SetBaker::Bake(root_, root_ / "assets");
    ASSERT_EQ(set.errors.size(), 1u);
    EXPECT_NE(set.errors[0].find("cannot name a file"), std::string::npos);
    // One bad name leaves the whole set without files, and Write() refuses a set with errors
    // before it creates the folder.
    EXPECT_TRUE(set.files.empty());
    std::string error;
    EXPECT_FALSE(SetBaker::Write(set, root_ / "assets", error));
    EXPECT_FALSE(fs::exists(root_ / "assets"));
}

}  // namespace
