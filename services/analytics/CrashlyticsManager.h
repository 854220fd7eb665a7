#pragma once

#include "framework/singletons/Singleton.h"

// Switches on the crash reporting of the product-analytics service: once its dependency check
// succeeds, every uncaught error is a fatal crash report. A failed check leaves it off for the run.
class CrashlyticsManager : public Singleton<CrashlyticsManager> {
public:
    // Starts the check and returns at once; the check answers on a worker thread.
    void AsyncInit();
};
