/*
 * Connects the template's popups and records to the layers around them in one start-up call. It
 * registers the popup layouts of each layer, installs the popup names and the label hook, then
 * gives the records two callbacks. Through these a level-up reaches analytics and the profile's
 * country look-up reaches the web, so the records need no include of either service.
 */
#include "template/scenes/TemplatePopups.h"

#include "framework/popups/layouts/PopupLayouts.h"
#include "services/ads/layouts/WaitingForGiftPopupLayout.h"
#include "services/analytics/TrackingManager.h"
#include "services/leaderboard/layouts/LeaderboardLayouts.h"
#include "services/store/WebGet.h"
#include "services/store/layouts/InAppUpdateLayout.h"
#include "template/devtools/layouts/DevToolsLayouts.h"
#include "template/luckyspin/layouts/LuckySpinLayouts.h"
#include "template/popups/layouts/RecordPopupLayouts.h"
#include "template/profile/layouts/ProfileLayouts.h"
#include "template/rate/layouts/RateSheetLayout.h"
#include "template/records/config/GameConst.h"
#include "template/records/config/LocalizeMgr.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/UserDataMgr.h"

namespace TemplatePopups {

void Register() {
    PopupLayouts::Register();
    Tavoro::AdLayouts::RegisterWaitingForGiftPopup();
    Tavoro::StoreLayouts::RegisterInAppUpdatePopup();
    RecordPopupLayouts::Register();
    DevToolsLayouts::Register();
    LeaderboardLayouts::Register();
    ProfileLayouts::Register();
    RateSheetLayout::Register();
    LuckySpinLayouts::Register();
    GameConst::InstallPopupNames();
    LocalizeMgr::InstallLabelHook();
    // The player record sits below the analytics facade, so its level-ups reach it through here.
    UserDataMgr::SetLevelUpReporter(&Tavoro::TrackingManager::OnLevelUp);
    // The profile's country look-up goes out through the service layer's web seam.
    ProfileMgr::SetWebClient([](const std::string& uri, std::function<void(ProfileMgr::WebAnswer)> done) {
        // The done callback is moved into the reply handler, which then owns it, so nothing here
        // has to outlive the request.
        WebGet::Send(uri, [done = std::move(done)](WebGet::Response response) {
            // Only the ConnectionError result sets the flag. Every other result arrives with the
            // flag false, and its text and error are passed on as they came.
            const bool connectionError = response.result == WebGet::Response::Result::ConnectionError;
            done(ProfileMgr::WebAnswer{connectionError, std::move(response.text), std::move(response.error)});
        });
    });
}

}  // namespace TemplatePopups
