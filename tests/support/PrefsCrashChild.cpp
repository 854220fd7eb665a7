// Helper for the preference store's crash test: raises a counter every frame and prints, one line
// per value, each counter value the writer has confirmed on disk. The test kills it at random.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Engine::MainThread::BindToCurrentThread();
    Engine::PlayerPrefs::Initialize(argv[1]);
    int counter = Engine::PlayerPrefs::GetInt("counter", 0);
    // Some bulk, so a torn write would show.
    const std::string filler(4096, 'x');
    std::deque<std::pair<std::uint64_t, int>> waiting;
    for (;;) {
        ++counter;
        Engine::PlayerPrefs::SetInt("counter", counter);
        Engine::PlayerPrefs::SetString("filler", filler + std::to_string(counter));
        Engine::FrameLoop::Step(Engine::FrameLoop::DefaultDelta());
        waiting.emplace_back(Engine::PlayerPrefs::HandedGeneration(), counter);
        const std::uint64_t saved = Engine::PlayerPrefs::SavedGeneration();
        int confirmed = -1;
        while (!waiting.empty() && waiting.front().first <= saved) {
            confirmed = waiting.front().second;
            waiting.pop_front();
        }
        if (confirmed >= 0) {
            char line[32];
            int n = std::snprintf(line, sizeof line, "%d\n", confirmed);
            if (::write(1, line, static_cast<size_t>(n)) != n) return 3;
        }
        ::usleep(300);
    }
}
