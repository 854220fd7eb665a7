#include "template/scenes/TemplatePopups.h"

#include "framework/popups/layouts/PopupLayouts.h"
#include "services/ads/layouts/WaitingForGiftPopupLayout.h"
#include "template/records/GameConst.h"
#include "template/records/LocalizeMgr.h"

namespace TemplatePopups {

void Register() {
    PopupLayouts::Register();
    Tavoro::AdLayouts::RegisterWaitingForGiftPopup();
    GameConst::InstallPopupNames();
    LocalizeMgr::InstallLabelHook();
}

}  // namespace TemplatePopups
