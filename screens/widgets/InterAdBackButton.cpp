#include "screens/widgets/InterAdBackButton.h"

#include "gameplay/data/DataManager.h"
#include "services/ads/AdManager.h"

namespace Ostrel::UI {

void InterAdBackButton::ShowInterstitialAd() {
    if (!Manager::DataManager::CanShowInter()) return;
    if (Tavoro::AdManager* ads = Tavoro::AdManager::Instance()) ads->ShowInterstitialAd("BackButton");
}

}  // namespace Ostrel::UI
