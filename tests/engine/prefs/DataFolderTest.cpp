/*
 * Runs the data layer on folders holding FIFOs, links, directories and leftovers, and checks that
 * it starts, saves and keeps outside files unchanged. A table pairs a function that prepares the
 * folder with one that inspects it; between them the loop claims the folder, configures the
 * application, adds one coin and saves. A last test covers the lock that keeps a second game off
 * the folder. The log file and the lock are global, so both are let go after each case and in
 * TearDown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

namespace {

// Holds 7 coins, so a store restored from it has 8 after the loop adds one, while an empty store
// has 1.
const char* kGoodFile = R"({"format": 1, "ints": {"coins": 7}, "floats": {}, "strings": {}})";

// Names in the folder that start with `prefix`.
std::vector<std::string> Named(const Testing::TempDir& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    return out;
}

bool IsFifo(const std::string& path) {
    // lstat looks at the entry itself: it neither follows a link nor opens the FIFO, which could
    // block.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

class DataFolderTest : public Testing::WorldFixture {
protected:
    // Also runs when an assertion leaves a test early, so an open log or held lock does not reach
    // the next test.
    void TearDown() override {
        Engine::Debug::CloseLogFile();
        Engine::DataFolderLock::Release();
        WorldFixture::TearDown();
    }
};

// Each case plants something odd in the folder, starts the game's data layer on it (folder
// claim, log, preferences), saves once, and checks what the start-up and the save made of it.
// None may hang, lose the last good progress or write outside the folder.
TEST_F(DataFolderTest, DataFolder_OddFilesAreRefusedSetAsideOrStepAroundWithoutHanging) {
    struct Case {
        const char* name;
        std::function<void(Testing::TempDir&, Testing::TempDir& outside)> plant;
        std::function<void(Testing::TempDir&, Testing::TempDir& outside, const Engine::LogCapture&)> check;
    };
    const Case cases[] = {
        {"prefs.json is a FIFO",
         [](Testing::TempDir& d, Testing::TempDir&) {
             // Opening a FIFO for reading normally blocks until a writer appears, so a loader that
             // does not check the file type would hang here.
             ASSERT_EQ(::mkfifo(d.File("prefs.json").c_str(), 0600), 0);
             d.Write("prefs.json.bak", kGoodFile);
         },
         [](Testing::TempDir& d, Testing::TempDir&, const Engine::LogCapture& log) {
             EXPECT_EQ(log.Count("prefs.json is damaged (not a regular file); set aside as"), 1);
             // 7 from the backup plus the loop's 1. A result of 1 would mean the last good copy
             // was ignored.
             EXPECT_EQ(PlayerPrefs::GetInt("coins"), 8);
             auto aside = Named(d, "prefs.json.damaged-");
             ASSERT_EQ(aside.size(), 1u);
             // The entry is renamed as it was, not copied or deleted.
             EXPECT_TRUE(IsFifo(d.File(aside[0])));
             EXPECT_THAT(d.Read("prefs.json"), testing::HasSubstr("\"coins\": 8"));
         }},
        {"prefs.json is a folder",
         [](Testing::TempDir& d, Testing::TempDir&) { fs::create_directory(d.File("prefs.json")); },
         [](Testing::TempDir& d, Testing::TempDir&, const Engine::LogCapture& log) {
             EXPECT_EQ(log.Count("prefs.json is damaged (not a regular file)"), 1);
             EXPECT_EQ(Named(d, "prefs.json.damaged-").size(), 1u);
             // There is no backup in this case, so counting starts at 0 and the save stores 1.
             EXPECT_THAT(d.Read("prefs.json"), testing::HasSubstr("\"coins\": 1"));
         }},
        {"ostrel.log is a FIFO",
         [](Testing::TempDir& d, Testing::TempDir&) {
             ASSERT_EQ(::mkfifo(d.File("ostrel.log").c_str(), 0600), 0);
         },
         [](Testing::TempDir& d, Testing::TempDir&, const Engine::LogCapture& log) {
             EXPECT_EQ(log.Count("the log file"), 1);
             EXPECT_EQ(log.Count("was a FIFO; set aside as"), 1);
             auto aside = Named(d, "ostrel.log.damaged-");
             ASSERT_EQ(aside.size(), 1u);
             EXPECT_TRUE(IsFifo(d.File(aside[0])));
             // The new regular log file itself records why the old entry was moved.
             EXPECT_THAT(d.Read("ostrel.log"), testing::HasSubstr("was a FIFO"));
         }},
        {"the old temporary name is a link to a file outside",
         [](Testing::TempDir& d, Testing::TempDir& outside) {
             outside.Write("victim", "untouched");
             // A save that opened this fixed name for writing would follow the link and overwrite
             // the victim.
             fs::create_symlink(outside.File("victim"), d.File("prefs.json.tmp"));
         },
         [](Testing::TempDir& d, Testing::TempDir& outside, const Engine::LogCapture&) {
             EXPECT_EQ(outside.Read("victim"), "untouched");
             // symlink_status does not follow links, so this passes whether the name is gone or
             // has become something else, but not while it is still a link.
             EXPECT_FALSE(fs::is_symlink(fs::symlink_status(d.File("prefs.json.tmp"))));
             EXPECT_THAT(d.Read("prefs.json"), testing::HasSubstr("\"coins\": 1"));
         }},
        {"the old temporary name is a folder",
         [](Testing::TempDir& d, Testing::TempDir&) { fs::create_directory(d.File("prefs.json.tmp")); },
         [](Testing::TempDir& d, Testing::TempDir&, const Engine::LogCapture& log) {
             // A directory under the old name does not get in the way, because the save uses a
             // temporary name of its own.
             EXPECT_EQ(log.Count("could not save"), 0);
             EXPECT_THAT(d.Read("prefs.json"), testing::HasSubstr("\"coins\": 1"));
         }},
        {"a temporary file left by a killed run, and one planted as a link",
         [](Testing::TempDir& d, Testing::TempDir& outside) {
             // Cut off in the middle of a key, as a write that was interrupted leaves it.
             d.Write("prefs.json.tmp-1", "{\"format\": 1, \"ints\": {\"co");
             outside.Write("victim", "untouched");
             // Uses this process's id, a name that the save could pick for its own temporary file.
             fs::create_symlink(outside.File("victim"),
                                d.File("prefs.json.tmp-" + std::to_string(::getpid())));
         },
         [](Testing::TempDir& d, Testing::TempDir& outside, const Engine::LogCapture& log) {
             EXPECT_EQ(outside.Read("victim"), "untouched");
             // The prefix covers both planted names and the save's own file, so leftovers are
             // cleared and the new file has been renamed away.
             EXPECT_THAT(Named(d, "prefs.json.tmp"), testing::IsEmpty());
             EXPECT_EQ(log.Count("could not save"), 0);
             EXPECT_THAT(d.Read("prefs.json"), testing::HasSubstr("\"coins\": 1"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        // The log file is closed separately, since the next case needs one in its own folder.
        Engine::Debug::CloseLogFile();
        Testing::TempDir dir, outside;
        c.plant(dir, outside);
        Engine::LogCapture log;
        std::string error;
        // Claimed before Configure, so the lock is held before the log and preferences touch the
        // folder.
        ASSERT_TRUE(Engine::Application::ClaimDataFolder({dir.Path(), "offline"}, error)) << error;
        Engine::Application::Configure({dir.Path(), "offline"});
        // Reading before writing ties the saved number to what was loaded: 8 after a restored
        // backup, 1 after an empty start.
        PlayerPrefs::SetInt("coins", PlayerPrefs::GetInt("coins") + 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        c.check(dir, outside, log);
        // Both are let go while dir still exists and before the next case claims another folder.
        Engine::Debug::CloseLogFile();
        Engine::DataFolderLock::Release();
    }
}

TEST_F(DataFolderTest, DataFolder_ASecondGameOnTheFolderIsRefusedInOneLine) {
    Testing::TempDir dir;
    std::string error;
    // This first claim also creates the lock file, which the plain open below needs because it
    // passes no O_CREAT.
    ASSERT_TRUE(Engine::Application::ClaimDataFolder({dir.Path(), "offline"}, error)) << error;

    // Another process's lock: flock locks belong to the open file, so a second open stands for it.
    Engine::DataFolderLock::Release();
    int other = ::open(dir.File(Engine::DataFolderLock::kFileName).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // LOCK_NB makes a lock that is still held fail the test at once instead of blocking it.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // Has to return at once with a message, not wait for the other holder.
    EXPECT_FALSE(Engine::Application::ClaimDataFolder({dir.Path(), "offline"}, error));
    EXPECT_EQ(error, "the data folder " + dir.Path() + " is in use by another running game");

    // The lock goes with its holder: once that game ends, the folder is free again.
    ::close(other);
    EXPECT_TRUE(Engine::Application::ClaimDataFolder({dir.Path(), "offline"}, error)) << error;
    // The earlier refusal leaves nothing behind that stops a later claim from succeeding.
    EXPECT_EQ(Engine::DataFolderLock::HeldFolder(), dir.Path());
}

}  // namespace
