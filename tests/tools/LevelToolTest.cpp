/*
 * Drives the level command line tool in process, passing argument lists and capturing its two
 * output streams instead of starting a program. The tests chain commands through real files in a
 * temporary folder, so what one command writes is what the next one reads. Exit code 0 means
 * success, 1 means a source was refused or failed validation, and 2 means the arguments were
 * wrong.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Resources.h"
#include "gameplay/level/LevelFile.h"
#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelTool.h"

namespace {

using namespace Ostrel::Tools;
namespace fs = std::filesystem;

struct ToolRun {
    int code;
    std::string out, err;
};

ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = RunLevelTool(args, out, err);
    return {code, out.str(), err.str()};
}

// The process id in the folder name keeps test processes running at the same time apart. Within
// one process the tests share the name, so TearDown has to empty it for the next one.
class LevelToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ostrel-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(LevelToolTest, HelpWarnsThatListOrderKeysCollectionCards) {
    const ToolRun r = Tool({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("collection card"), std::string::npos);
    EXPECT_NE(r.out.find("never reorder"), std::string::npos);
}

// Covers no command, an unknown command, a missing file, an unknown option, an option without its
// value and a value that is not a number.
TEST_F(LevelToolTest, BadUsageExitsTwo) {
    EXPECT_EQ(Tool({}).code, 2);
    EXPECT_EQ(Tool({"paint"}).code, 2);
    EXPECT_EQ(Tool({"validate"}).code, 2);
    EXPECT_EQ(Tool({"validate", "--colour"}).code, 2);
    EXPECT_EQ(Tool({"generate", "--edges"}).code, 2);
    EXPECT_EQ(Tool({"generate", "--edges", "ten"}).code, 2);
}

// A missing solution is only a warning, so the stripped file passes plain validation with 0 and
// fails --strict with 1. Solving with --write stores the stroke back into the same file, after
// which --strict passes again.
TEST_F(LevelToolTest, GenerateThenValidateThenStripAndSolve) {
    const std::string file = Path("g.json");
    ASSERT_EQ(Tool({"generate", "--family", "tri", "--edges", "9", "--seed", "5", "--out", file}).code, 0);
    EXPECT_EQ(Tool({"validate", "--strict", file}).code, 0);

    std::vector<std::string> errors;
    // The dereference relies on the file that generate wrote and validate accepted just before.
    LevelSource s = *LoadLevelSource(file, errors);
    s.solution.reset();
    std::string error;
    ASSERT_TRUE(SaveLevelSource(s, file, error));
    EXPECT_EQ(Tool({"validate", file}).code, 0);
    EXPECT_EQ(Tool({"validate", "--strict", file}).code, 1);
    const ToolRun solved = Tool({"solve", "--write", file});
    EXPECT_EQ(solved.code, 0) << solved.err;
    EXPECT_EQ(Tool({"validate", "--strict", file}).code, 0);
}

TEST_F(LevelToolTest, ValidateFailsOnBrokenSources) {
    LevelSource s = LevelFixtures::House();
    s.edges.push_back({2, 2, {}});
    std::string error;
    ASSERT_TRUE(SaveLevelSource(s, Path("loop.json"), error));
    // The broken file comes first, so the message about the missing one shows that validation
    // carries on after a failure. Findings about a readable source go to the output stream, while
    // an unreadable source is reported on the error stream.
    const ToolRun r = Tool({"validate", Path("loop.json"), Path("missing.json")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("error self-loop"), std::string::npos);
    EXPECT_NE(r.err.find("missing.json: error source"), std::string::npos);
}

TEST_F(LevelToolTest, PreviewWritesAPngAndBakeWritesALevelTheGameLoads) {
    std::string error;
    ASSERT_TRUE(SaveLevelSource(LevelFixtures::House(), Path("h.json"), error));
    EXPECT_EQ(Tool({"preview", Path("h.json"), "--out", Path("h.png"), "--scale", "40"}).code, 0);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "h.png"));

    const ToolRun bake = Tool({"bake", Path("h.json"), "--out", Path("baked")});
    ASSERT_EQ(bake.code, 0) << bake.err;
    // The baked file keeps the name of its source, and it is read with the game's own parser to
    // prove that the two formats agree.
    auto text = Engine::Resources::ReadText(dir_ / "baked" / "h.json");
    ASSERT_TRUE(text);
    auto level = Ostrel::Core::LevelFile::Parse(*text, "h.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->edges.size(), 8u);

    LevelSource loop = LevelFixtures::House();
    loop.edges.push_back({2, 2, {}});
    ASSERT_TRUE(SaveLevelSource(loop, Path("loop.json"), error));
    const ToolRun broken = Tool({"bake", Path("loop.json"), "--out", Path("baked")});
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("self-loop"), std::string::npos);
    // A refused source must leave no file behind in the output folder.
    EXPECT_FALSE(fs::exists(dir_ / "baked" / "loop.json"));
    EXPECT_EQ(Tool({"bake", Path("h.json")}).code, 2);
    EXPECT_EQ(Tool({"bake", "--set", "a", "b"}).code, 2);
}

}  // namespace
