/*
 * Puts the stored background's sprite on the image and passes its index to a play controller for
 * the effects. Opening the box only shows the sprite; Setup and the two reset methods call
 * ShowStoredBackground and hand its result to the classic or the challenge controller, if there is
 * one.
 */
#include "screens/play/BackgroundBox.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"

namespace Ostrel::Box {

int BackgroundBox::ShowStoredBackground() {
    if (!shopData) return Manager::DataManager::Get_BGIndex();
    const int index = Manager::DataManager::Get_BGIndex(*shopData);
    const auto& bgs = shopData->bgsInShop;
    // An index outside the list leaves the present sprite alone: with 5 entries, 0 to 4 are
    // accepted. The index is returned unchanged either way, so the controller gets it even when no
    // sprite was set.
    if (Engine::Image* image = background.Get(); image && index >= 0 && index < static_cast<int>(bgs.size()))
        image->sprite = bgs[static_cast<size_t>(index)].sprite;
    return index;
}

void BackgroundBox::OnOpen() {
    FeatureBox::OnOpen();
    ShowStoredBackground();
}

void BackgroundBox::Setup(bool normalMode) {
    const int index = ShowStoredBackground();
    Manager::PlayController* controller = nullptr;
    if (normalMode)
        controller = Manager::GameController::Instance();
    else
        controller = Manager::ChallengeController::Instance();
    if (controller) controller->InstatiateBackgroundEffect(index);
}

void BackgroundBox::ResetBackground() {
    const int index = ShowStoredBackground();
    if (Manager::GameController* controller = Manager::GameController::Instance())
        controller->InstatiateBackgroundEffect(index);
}

void BackgroundBox::ResetChallengeBackground() {
    const int index = ShowStoredBackground();
    if (Manager::ChallengeController* controller = Manager::ChallengeController::Instance())
        controller->InstatiateBackgroundEffect(index);
}

}  // namespace Ostrel::Box
