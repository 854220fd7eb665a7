/*
 * Hooks the rate sheet's end-of-close callback to UIManager, so the popup is hidden only after the
 * sheet has slid down.
 */
#include "template/rate/PopupRate.h"

#include "framework/popups/UIManager.h"
#include "template/rate/RateManager.h"
#include "template/records/stored/UserDataMgr.h"

namespace Pindle {

void PopupRate::Start() {
    BasePopup::Start();
    if (KQ::Rate::RateManager* sheet = rateManager.Get()) {
        // The handler holds a copy of the name and not this popup, so it does not depend on the
        // popup still being there.
        const std::string name = popupName;
        sheet->onCloseDone = [name] { UIManager::Instance()->HidePopupByName(name); };
    }
}

Engine::Routine PopupRate::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    // Pushed, the popup is the sheet: it opens with it.
    if (KQ::Rate::RateManager* sheet = rateManager.Get()) sheet->ShowPopup();
    return BasePopup::PushRoutine(std::move(info));
}

Engine::Routine PopupRate::PopRoutine() {
    UserDataMgr::Instance()->GetUserData();
    return BasePopup::PopRoutine();
}

}  // namespace Pindle
