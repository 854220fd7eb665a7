#pragma once

#include <chrono>

namespace Sdk {

// Every stand-in waits in milliseconds of the service clock, multiplied by one scale so that
// tests on the wall clock can run the same timelines faster (0 makes every delay immediate,
// though still on the worker thread).
class Timing {
public:
    static void SetScale(double scale);
    static double Scale();
    static std::chrono::nanoseconds Scaled(int milliseconds);
};

}  // namespace Sdk
