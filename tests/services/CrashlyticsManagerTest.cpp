/*
 * Lets a forked child die of an uncaught exception and checks that the next start on the same
 * folder logs that crash, and that the start after it does not.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/Log.h"
#include "sdk/analytics/LocalCrashReporting.h"
#include "services/analytics/CrashlyticsManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

class CrashlyticsManagerTest : public Testing::SdkFixture {
protected:
    // Run by the child and by both later starts. WaitIdle gives the service threads up to two
    // seconds to finish, so the checks see the result of start-up.
    void Start(const std::filesystem::path& folder) {
        Sdk::Settings s;
        s.dataDir = folder;
        s.delayScale = 0.0;
        Sdk::Registry::Configure(s);
        CrashlyticsManager::Instance()->AsyncInit();
        Sdk::Registry::WaitIdle(std::chrono::seconds(2));
    }
};

[[noreturn]] void FailDeepInside() {
    throw std::runtime_error("stroke index out of range");
}
// Nothing catches what leaves a noexcept function: the runtime calls std::terminate.
void UncaughtError() noexcept {
    FailDeepInside();
}

TEST_F(CrashlyticsManagerTest, UncaughtError_LeavesAReportThatTheNextStartTells) {
    std::filesystem::path folder = Folder();
    Sdk::Registry::Shutdown();  // the child starts its own service threads
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must not return into the test runner. It leaves through _exit, which skips the
    // exit handlers copied from the parent; code 3 tells that the crash handler could not be
    // installed.
    if (child == 0) {
        Start(folder);
        if (!Sdk::Registry::CrashReporting().ReportUncaughtExceptionsAsFatal()) ::_exit(3);
        UncaughtError();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // std::terminate ends in abort, so the parent expects a signal and not an exit code.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGABRT);

    Engine::LogCapture log;
    Start(folder);
    EXPECT_TRUE(Sdk::Registry::CrashReporting().ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(
        log.Count("the last run crashed (uncaught exception std::runtime_error: stroke index out of range)"),
        1);
    std::ifstream previous(folder / Sdk::Analytics::LocalCrashReporting::PreviousFileName);
    std::string text((std::istreambuf_iterator<char>(previous)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("backtrace:"), std::string::npos);
    EXPECT_FALSE(Sdk::Registry::CrashReporting().PendingReport()) << "told once";

    // Simulates one more run within this process: services and world are torn down first, so Start
    // builds them anew.
    Sdk::Registry::Shutdown();
    Engine::World::Reset();
    Engine::LogCapture again;
    Start(folder);
    EXPECT_EQ(again.Count("the last run crashed"), 0);
}

}  // namespace
