#pragma once

#include <functional>
#include <string>

namespace Tavoro {

// What an ad popup is opened with: the notice dialog's title, message and button action, or the
// waiting popup's two actions of the request it waits for.
struct AdPopupArgs {
    std::string title;
    std::string message;
    std::function<void()> action;
    std::function<void(bool)> completeAction;
    std::function<void()> callbackAction;
};

// The template popups the ad layer opens. The template's popup manager plugs itself in as the
// opener; without one a request is logged and skipped, as a missing popup is.
class AdPopup {
public:
    static constexpr const char* NOTICE = "Prefabs/GamePlay/Notice/PopUpPanel";
    static constexpr const char* WAIT_FOR_GIFT = "Prefabs/Lobby/WaitingForGiftPopup";

    using Opener = std::function<void(const std::string& path, const AdPopupArgs& args)>;
    // World::Reset removes it.
    static void SetOpener(Opener opener);
    static void Open(const std::string& path, const AdPopupArgs& args);
};

}  // namespace Tavoro
