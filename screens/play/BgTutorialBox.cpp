/*
 * On opening, copies the sprite of the stored background index from the shop list to the image,
 * which stays as it was without shop data or a valid index.
 */
#include "screens/play/BgTutorialBox.h"

#include "engine/ui/Image.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"

namespace Ostrel::Box {

void BgTutorialBox::OnOpen() {
    FeatureBox::OnOpen();
    if (!shopData) return;
    const int index = Manager::DataManager::Get_BGIndex(*shopData);
    const auto& bgs = shopData->bgsInShop;
    if (Engine::Image* image = background.Get(); image && index >= 0 && index < static_cast<int>(bgs.size()))
        image->sprite = bgs[static_cast<size_t>(index)].sprite;
}

}  // namespace Ostrel::Box
