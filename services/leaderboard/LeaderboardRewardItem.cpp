/*
 * Fills one reward line from a gift, skipping the picture or the label if it is not set.
 */
#include "services/leaderboard/LeaderboardRewardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/utils/StringUtility.h"
#include "template/records/config/ItemImageSO.h"

void LeaderboardRewardItem::LoadData(const LeaderboardGift& gift) {
    if (Engine::Image* image = icon.Get()) {
        image->sprite = itemImageSO ? itemImageSO->GetItemImage(gift.itemId) : nullptr;
        // Without a sprite there is no native size to take on.
        if (image->sprite) image->SetNativeSize();
    }
    if (Engine::Label* amount = amountText.Get())
        amount->SetText("x" + StringUtility::StandardNumber(gift.amount));
}
