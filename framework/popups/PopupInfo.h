#pragma once

#include "framework/popups/InfoBag.h"

// The arguments a popup is pushed with.
class PopupInfo : public InfoBag {
public:
    PopupInfo() : InfoBag("PopupInfo") {}
};
