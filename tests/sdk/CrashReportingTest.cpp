#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/device/Log.h"
#include "sdk/analytics/LocalCrashReporting.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Analytics::LocalCrashReporting;

class CrashReportingTest : public Testing::SdkFixture {};

[[noreturn]] void ThrowFromDeepInside() {
    throw std::runtime_error("the level file broke");
}
// The test body runs inside the test framework's own catch; nothing catches what leaves here.
void Uncaught() noexcept {
    ThrowFromDeepInside();
}

TEST_F(CrashReportingTest, Crash_AChildThatDiesLeavesAReportForTheNextStart) {
    struct Case {
        const char* name;
        int signal;  // what the child dies of
        std::string error;
        void (*crash)();
    } cases[] = {
        {"uncaught exception", SIGABRT, "uncaught exception std::runtime_error: the level file broke",
         [] { Uncaught(); }},
        {"fatal signal", SIGSEGV, "fatal signal SIGSEGV (11)", [] { ::raise(SIGSEGV); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path folder = Folder() / c.name;
        {
            LocalCrashReporting before;
            before.SetDataFolder(folder);
            EXPECT_FALSE(before.PendingReport());
        }
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            LocalCrashReporting crash;
            crash.SetDataFolder(folder);
            crash.SetReportUncaughtExceptionsAsFatal(true);
            c.crash();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child still dies of its error";
        EXPECT_EQ(WTERMSIG(status), c.signal);

        LocalCrashReporting next;
        next.SetDataFolder(folder);
        auto report = next.PendingReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->error, c.error);
        auto at = report->text.find("backtrace:\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(report->text.size(), at + 12) << "at least one frame";
        EXPECT_FALSE(std::filesystem::exists(folder / "crash_report.txt.tmp"));
        next.DeletePendingReport();
        EXPECT_FALSE(next.PendingReport());
    }
}

TEST_F(CrashReportingTest, Fatal_WithoutADataFolderInstallsNothing) {
    Engine::LogCapture log;
    LocalCrashReporting crash;
    crash.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_FALSE(crash.ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(log.Count("crash reports are not written"), 1);
}

}  // namespace
