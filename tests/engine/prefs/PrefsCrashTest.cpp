#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

extern char** environ;

namespace {

struct ChildRun {
    int lastConfirmed = -1;  // -1: none confirmed in this run
};

// Starts the helper on `dir`, reads its confirmations for `lifetime`, then kills it with SIGKILL.
ChildRun RunAndKill(const std::string& dir, std::chrono::milliseconds lifetime) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = OSTREL_PREFS_CRASH_CHILD;
    char* argv[] = {program.data(), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }

    std::string pending;
    auto consume = [&](const char* data, ssize_t n) {
        pending.append(data, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            run.lastConfirmed = std::stoi(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
    };
    // The kill falls at a random moment after the child's first confirmed save, so a slow start
    // (a loaded machine, a sanitizer build) cannot turn every run into a kill before any write.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool started = false;
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the child ended on its own: the test will see it below
        consume(buffer, n);
        if (!started && run.lastConfirmed >= 0) {
            started = true;
            deadline = std::chrono::steady_clock::now() + lifetime;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Lines written before the kill are confirmations too.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) consume(buffer, n);
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper ended by itself";
    return run;
}

class PrefsCrashTest : public Testing::WorldFixture {};

TEST_F(PrefsCrashTest, PlayerPrefs_KilledWriterNeverLosesAConfirmedValueNorTearsTheFile) {
    Testing::TempDir dir;
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> lifetimeMs(0, 120);
    int confirmed = -1;  // the highest value confirmed so far (-1: none, and no file yet)
    int runsWithConfirmations = 0;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        ChildRun run = RunAndKill(dir.Path(), std::chrono::milliseconds(lifetimeMs(random)));
        if (run.lastConfirmed >= 0) {
            ++runsWithConfirmations;
            EXPECT_GE(run.lastConfirmed, confirmed);
            confirmed = std::max(confirmed, run.lastConfirmed);
        }

        Engine::LogCapture log;
        Engine::PlayerPrefs::Initialize(dir.Path());
        int stored = Engine::PlayerPrefs::GetInt("counter", -1);
        EXPECT_EQ(log.Count("PlayerPrefs"), 0) << "the file did not load cleanly";
        Engine::World::Reset();
        ASSERT_GE(stored, confirmed);
        confirmed = std::max(confirmed, stored);
    }
    EXPECT_GT(runsWithConfirmations, 10);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
