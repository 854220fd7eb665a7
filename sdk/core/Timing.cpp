/*
 * Holds the one delay scale, an atomic so that threads can read it while another sets it, and
 * names the delivery kinds.
 */
#include "sdk/core/Timing.h"

#include <atomic>

#include "sdk/core/Delivery.h"

namespace Sdk {
namespace {
std::atomic<double> g_scale{1.0};
}  // namespace

std::string_view DeliveryName(Delivery delivery) {
    switch (delivery) {
        case Delivery::MainThread:
            return "main";
        case Delivery::Worker:
            return "worker";
        case Delivery::Inline:
            return "inline";
    }
    return "unknown";
}

void Timing::SetScale(double scale) {
    // A negative scale counts as 0, so no delay comes out negative.
    g_scale = scale < 0.0 ? 0.0 : scale;
}
double Timing::Scale() {
    return g_scale.load();
}

std::chrono::nanoseconds Timing::Scaled(int milliseconds) {
    if (milliseconds <= 0) return std::chrono::nanoseconds(0);
    // For example, 250 ms at scale 0.5 gives 125000000 ns.
    return std::chrono::nanoseconds(static_cast<long long>(milliseconds * 1e6 * g_scale.load()));
}

}  // namespace Sdk
