#pragma once

#include "framework/popups/InfoBag.h"

// The arguments a UIScreen is pushed with.
class ScreenInfo : public InfoBag {
public:
    ScreenInfo() : InfoBag("ScreenInfo") {}
};
