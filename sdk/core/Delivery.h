#pragma once

#include <string_view>

namespace Sdk {

// Where a stand-in raises its callbacks. Real services answer on threads of their own; the
// engine's main thread is reached through Engine::MainThread::Post. Inline answers at once, on the
// calling thread and without delay, for tests that want no threads at all.
enum class Delivery { MainThread, Worker, Inline };

std::string_view DeliveryName(Delivery delivery);

}  // namespace Sdk
