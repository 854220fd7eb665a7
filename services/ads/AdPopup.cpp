/*
 * Passes each popup request to one replaceable opener kept in a function-local static.
 */
#include "services/ads/AdPopup.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Tavoro {
namespace {

AdPopup::Opener& Current() {
    static AdPopup::Opener opener;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { Current() = nullptr; });
    }
    return opener;
}

}  // namespace

void AdPopup::SetOpener(Opener opener) {
    Current() = std::move(opener);
}

void AdPopup::Open(const std::string& path, const AdPopupArgs& args) {
    // A copy is called, so the running function stays alive even if it replaces the opener or a
    // world reset clears it.
    Opener opener = Current();
    if (!opener) {
        Engine::Debug::LogWarning("AdPopup: no popup manager for '" + path + "'; the popup is skipped");
        return;
    }
    opener(path, args);
}

}  // namespace Tavoro
