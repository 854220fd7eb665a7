#pragma once

namespace Ostrel::Box {

// The settings, rate and disconnect screens: registers their templates and makes the rate
// screen the stored progress's rate prompt and the disconnect screen the connectivity
// watcher's, since both sit below the screens.
class PopupScreens {
public:
    static void Register();
};

}  // namespace Ostrel::Box
