#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fcntl.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/World.h"
#include "engine/device/DataFolderLock.h"
#include "tests/support/TempDir.h"

namespace {

// Two games on one folder once tore each other's files. The second one leaves before it opens a
// window or touches a file, in one line and with a failing code, whatever it was asked to run.
TEST(DataFolderInUseTest, App_ASecondGameOnTheFolderSaysSoInOneLineAndFails) {
    Testing::TempDir dir;
    // flock belongs to the open file, so this descriptor stands for the first game.
    int first =
        ::open(dir.File(Engine::DataFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);

    struct Case {
        const char* name;
        void (*set)(Ostrel::App::CommandLine&);
    } cases[] = {
        {"window", [](Ostrel::App::CommandLine&) {}},
        {"headless", [](Ostrel::App::CommandLine& c) { c.headless = true, c.frames = 1; }},
        {"autoplay", [](Ostrel::App::CommandLine& c) { c.autoplay = 1; }},
        {"screenshot", [](Ostrel::App::CommandLine& c) { c.screenshot = "never.png"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        Ostrel::App::CommandLine options;
        options.dataDir = dir.Path();
        c.set(options);
        testing::internal::CaptureStderr();
        int code = Ostrel::App::Run(options);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        EXPECT_EQ(said, "ostrel: the data folder " + dir.Path() + " is in use by another running game\n");
        EXPECT_FALSE(dir.Exists("ostrel.log"));
        EXPECT_FALSE(dir.Exists("prefs.json"));
    }
    ::close(first);
}

}  // namespace
