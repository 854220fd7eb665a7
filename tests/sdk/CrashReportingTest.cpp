/*
 * Checks that a dying process leaves a crash report for a later start, and that the fatal handlers
 * fit in with what the process already had. The first two tests fork: the child sets a data
 * folder, switches reporting on and dies, while the parent waits, checks the signal and opens a
 * new LocalCrashReporting on the same folder. That folder is how the report gets across, since the
 * child's memory is gone. The other two stay in one process and cover the signal stack and the
 * refusal to install without a folder.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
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
    // An exception leaving a noexcept function calls std::terminate, so the throw ends the child
    // here and never unwinds into the framework's catch.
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
            // No earlier handler: a sanitizer's, now chained to, would end the child its own way.
            ::signal(c.signal, SIG_DFL);
            LocalCrashReporting crash;
            crash.SetDataFolder(folder);
            // Needs the folder set just above: without one the switch stays off, as
            // Fatal_WithoutADataFolderInstallsNothing shows.
            crash.SetReportUncaughtExceptionsAsFatal(true);
            c.crash();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that survived its crash would reach _exit(0) and count as a normal exit, which
        // fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child still dies of its error";
        EXPECT_EQ(WTERMSIG(status), c.signal);

        LocalCrashReporting next;
        next.SetDataFolder(folder);
        auto report = next.PendingReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->error, c.error);
        auto at = report->text.find("backtrace:\n");
        ASSERT_NE(at, std::string::npos);
        // The heading with its newline is 11 characters, so a size above at + 12 takes at least
        // two characters of text after it.
        EXPECT_GT(report->text.size(), at + 12) << "at least one frame";
        EXPECT_FALSE(std::filesystem::exists(folder / "crash_report.txt.tmp"));
        next.DeletePendingReport();
        EXPECT_FALSE(next.PendingReport());
    }
}

// A sanitizer installs its handler before the game starts; it must still see the fault (and print
// its report) after the game's report is written, and the process must still die of the signal.
volatile sig_atomic_t g_earlierHandlerRan = 0;

TEST_F(CrashReportingTest, Crash_TheHandlerInstalledBeforeStillGetsTheSignal) {
    struct Case {
        const char* name;
        bool withInfo;  // the earlier handler was installed with SA_SIGINFO
    } cases[] = {{"plain handler", false}, {"handler with signal information", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path folder = Folder() / c.name;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Static because the handlers below are lambdas turned into plain function pointers,
            // which cannot capture; a static can be used without capture.
            static int out;
            out = pipeFds[1];
            struct sigaction earlier {};
            sigemptyset(&earlier.sa_mask);
            if (c.withInfo) {
                earlier.sa_flags = SA_SIGINFO;
                earlier.sa_sigaction = [](int sig, siginfo_t* info, void*) {
                    // SIGSEGV is 11, and 11 % 10 = 1 gives the digit '1'; the second byte is 'i'
                    // when the matching signal information arrived and '-' otherwise.
                    char said[2] = {static_cast<char>('0' + sig % 10),
                                    info && info->si_signo == sig ? 'i' : '-'};
                    (void)!::write(out, said, 2);
                };
            } else {
                earlier.sa_handler = [](int sig) {
                    char said[2] = {static_cast<char>('0' + sig % 10), '-'};
                    (void)!::write(out, said, 2);
                };
            }
            ::sigaction(SIGSEGV, &earlier, nullptr);
            LocalCrashReporting crash;
            crash.SetDataFolder(folder);
            crash.SetReportUncaughtExceptionsAsFatal(true);
            ::raise(SIGSEGV);
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        char said[3] = {};
        // Two bytes fit in the pipe, so the child can write them and die before this read. The
        // parent has closed its own write end by now; left open, it would keep the read waiting if
        // the child wrote nothing.
        ssize_t n = ::read(pipeFds[0], said, 2);
        ::close(pipeFds[0]);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(std::string(said), c.withInfo ? "1i" : "1-") << "the earlier handler saw SIGSEGV (11)";
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGSEGV);
        LocalCrashReporting next;
        next.SetDataFolder(folder);
        auto report = next.PendingReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->error, "fatal signal SIGSEGV (11)");
    }
}

TEST_F(CrashReportingTest, Fatal_SwitchedOnFromAServiceThreadGivesTheMainThreadTheSignalStack) {
    // The sanitizers give every thread a stack of their own, so compare with what was there.
    auto current = []() -> void* {
        stack_t stack{};
        ::sigaltstack(nullptr, &stack);
        return (stack.ss_flags & SS_DISABLE) ? nullptr : stack.ss_sp;
    };
    void* mainBefore = current();
    LocalCrashReporting crash;
    crash.SetDataFolder(Folder());
    void* workerBefore = nullptr;
    void* workerAfter = nullptr;
    std::thread service([&] {
        workerBefore = current();
        crash.SetReportUncaughtExceptionsAsFatal(true);
        workerAfter = current();
    });
    service.join();
    EXPECT_TRUE(crash.ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(workerAfter, workerBefore) << "a thread that exits must not own it";
    // The switch came from another thread, and sigaltstack acts on the calling thread alone, so
    // the main thread gets its stack when it runs its next frame.
    Frames(1);
    EXPECT_NE(current(), mainBefore);
    // Switching off on the main thread puts back the stack it had before, within the call and
    // without another frame.
    crash.SetReportUncaughtExceptionsAsFatal(false);
    EXPECT_EQ(current(), mainBefore);
}

TEST_F(CrashReportingTest, Fatal_WithoutADataFolderInstallsNothing) {
    Engine::LogCapture log;
    LocalCrashReporting crash;
    crash.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_FALSE(crash.ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(log.Count("crash reports are not written"), 1);
}

}  // namespace
