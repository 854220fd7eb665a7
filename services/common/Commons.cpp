/*
 * Static helpers for the service layer. The uniform picks share one generator, while the weighted
 * pick seeds its own and leaves the index arithmetic to a separate function that takes the draw as
 * an argument, so the same draw gives the same index. The dialog helper packs its arguments under
 * the notice popup's keys and hands them to the popup manager.
 */
#include "services/common/Commons.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceId.h"
#include "framework/popups/NoticePopup.h"
#include "framework/popups/PopupInfo.h"
#include "framework/popups/UIManager.h"
#include "services/common/Md5.h"

namespace Tavoro::Common {

// Seeded once, on first use, then shared; nothing locks it, so calls must stay on one thread.
std::mt19937& Commons::Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

bool Commons::IsConnectionNetwork() {
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) return true;
    Engine::Debug::Log("Error. Check internet connection!");
    return false;
}

void Commons::ShowDialog(const std::string& title, const std::string& message, std::function<void()> action) {
    PopupInfo info;
    info.Add(NoticePopup::TITLE_KEY, title);
    info.Add(NoticePopup::MESSAGE_KEY, message);
    info.Add(NoticePopup::ACTION_KEY, std::move(action));
    UIManager::Instance()->ShowPopup(NoticePopup::PATH, std::move(info));
}

int Commons::GetIdRandom(const std::vector<int>& lst) {
    return lst[std::uniform_int_distribution<size_t>(0, lst.size() - 1)(Rng())];
}

int Commons::GetIdxRandom(const std::vector<std::string>& lst) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, lst.size() - 1)(Rng()));
}

int Commons::RandomArr(const std::vector<int>& Values) {
    // A 64-bit sum, so that large int weights cannot overflow while they are added up.
    long long sum = 0;
    for (int v : Values) {
        if (v <= 0) throw std::invalid_argument("Each value must positive number and larger than zero.");
        sum += v;
    }
    // Must come before the draw: with no weights the sum is 0 and the range 0 to -1 would be
    // invalid.
    if (Values.empty()) return -1;
    // A generator of its own for each pick, seeded afresh.
    std::mt19937 pick{std::random_device{}()};
    return WeightedIndex(Values, std::uniform_int_distribution<long long>(0, sum - 1)(pick));
}

// With weights 2 and 3 the sum is 5 and draws run from 0 to 4: 0, 1 and 2 give index 0, 3 and 4
// give index 1. The -1 is reached only for an empty list or a draw above the sum.
int Commons::WeightedIndex(const std::vector<int>& Values, long long r) {
    long long running = 0;
    for (size_t i = 0; i < Values.size(); ++i) {
        running += Values[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

Engine::Routine Commons::DelayTime(int time) {
    co_await Engine::WaitForSeconds{static_cast<float>(time)};
}

std::string Commons::GetDeviceID() {
    std::string hex = Md5::Hex(Engine::DeviceId::Get());
    if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

}  // namespace Tavoro::Common
