#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The game binary beside this program's folder: build/<preset>/app/ostrel.
std::string GameBinary() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "ostrel")
        .string();
}

// Process start to the first drawn frame of the idle scene, offscreen: the whole run of a
// screenshot at 0 s, process exit included, so an upper bound.
void BM_ProcessStartToFirstFrameOffscreen(benchmark::State& state) {
    const std::string binary = GameBinary();
    const auto folder =
        std::filesystem::temp_directory_path() / ("ostrel-startup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "first.png").string();
    const std::string data = folder.string();
    std::vector<std::string> args = {binary, "--screenshot", shot, "--at", "0", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToFirstFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
