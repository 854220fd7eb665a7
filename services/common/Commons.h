#pragma once

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace Tavoro::Common {

// The service layer's toolbox: a network check, the notice dialog, random picks and a hashed
// device id. Main thread only.
class Commons {
public:
    // True when the device reports any internet reachability; else one log line and false.
    static bool IsConnectionNetwork();
    // The notice dialog on the popup stack; its button closes it and runs `action`.
    static void ShowDialog(const std::string& title, const std::string& message,
                           std::function<void()> action);

    // Callers pass a non-empty list.
    static int GetIdRandom(const std::vector<int>& lst);
    static int GetIdxRandom(const std::vector<std::string>& lst);
    // A weighted pick of an index, -1 for no weights; throws std::invalid_argument for a weight of
    // 0 or less, before drawing.
    static int RandomArr(const std::vector<int>& Values);
    // The index a draw r in [0, sum) picks: the first whose running sum is at least r, so the
    // first index takes one draw more than its weight and the last one draw less.
    static int WeightedIndex(const std::vector<int>& Values, long long r);
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(Rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // Waits that many seconds of game time.
    static Engine::Routine DelayTime(int time);
    // 32 lower-case hexadecimal digits: the MD5 of this install's device id.
    static std::string GetDeviceID();
    static void OnLoadDataCompletely(const std::string& key, const std::string& data) {}

private:
    static std::mt19937& Rng();
};

}  // namespace Tavoro::Common
