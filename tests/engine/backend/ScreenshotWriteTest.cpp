#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Lowers the largest file this process may write while it lives: a full disk, without one.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A screenshot that cannot be written whole says so in one line, fails the run, and leaves
// neither a partial picture nor its temporary file behind.
TEST(ScreenshotWrite, ScreenshotRun_AWriteThatFailsIsReportedOnceAndLeavesNoFile) {
    struct Case {
        const char* name;
        std::function<std::string(Testing::TempDir&)> target;  // the path to write, after planting
        rlim_t sizeLimit;                                      // 0: none
        const char* reason;
    } cases[] = {
        {"the full device", [](Testing::TempDir&) { return std::string("/dev/full"); }, 0,
         "not a regular file"},
        {"a full disk", [](Testing::TempDir& d) { return d.File("shot.png"); }, 16, "cannot write"},
        {"a folder under the name",
         [](Testing::TempDir& d) {
             fs::create_directory(d.File("shot.png"));
             return d.File("shot.png");
         },
         0, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        Testing::TempDir dir;
        const std::string target = c.target(dir);
        Engine::LogCapture log;
        int code;
        {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(c.sizeLimit);
            code = Engine::HeadlessBackend::RunScreenshot(target, 0, 64, 64, 1.0f / 90);
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(log.Count("cannot write screenshot"), 1);
        EXPECT_EQ(log.Count(c.reason), 1);
        EXPECT_EQ(log.Count("Screenshot written"), 0);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (!fs::is_directory(entry.path())) left.push_back(entry.path().filename().string());
        EXPECT_THAT(left, testing::IsEmpty());
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
