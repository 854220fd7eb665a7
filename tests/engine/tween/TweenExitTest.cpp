#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/WorldFixture.h"

// A forked child keeps the memory of the threads it did not inherit: a thread other tests of
// this binary left running (the preferences writer) registered its thread-local destructors
// there, and the child's leak check would count that as this test's leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__cxa_thread_atexit_impl\n";
}

namespace {

// Says on a pipe when it is destroyed.
class TellingDriver final : public Engine::TweenDriver {
public:
    explicit TellingDriver(int fd) : fd_(fd) {}
    ~TellingDriver() override { (void)!::write(fd_, "x", 1); }
    void Capture() override {}
    void Apply(const Engine::TweenSample&) override {}

private:
    int fd_;
};

using TweenExit = Testing::WorldFixture;

// A tween still running when the game exits (every screenshot past a few seconds has some) once
// leaked its driver, which failed the leak check of every such run.
TEST_F(TweenExit, RunningTweens_FreeTheirDriversWhenTheProcessExits) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(pipeFds[0]);
        Engine::GameObject* owner = Engine::GameObject::Create("owner");
        Engine::TweenId endless =
            Engine::TweenRunner::Create<TellingDriver>(owner, nullptr, nullptr, 1.0f, pipeFds[1]);
        Engine::TweenRunner::SetLoops(endless, -1, Engine::LoopMode::Restart);
        Frames(3);
        std::exit(0);
    }
    ::close(pipeFds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    char said = 0;
    EXPECT_EQ(::read(pipeFds[0], &said, 1), 1) << "the endless tween's driver was never destroyed";
    ::close(pipeFds[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
