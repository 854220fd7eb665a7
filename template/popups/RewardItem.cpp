/*
 * Fills one reward row from an item: the config entry's image, or no sprite when config or entry
 * is missing, and the formatted count after "x".
 */
#include "template/popups/RewardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/utils/StringUtility.h"
#include "template/records/stored/RewardItemSO.h"

void RewardItem::LoadData(const ItemData& data) {
    if (Engine::Image* image = icon.Get()) {
        const RewardItemSO::RewardItemConfig* row = itemConfig ? itemConfig->GetItemConfig(data.Id) : nullptr;
        image->sprite = row ? row->image : nullptr;
    }
    if (Engine::Label* label = numText.Get()) label->SetText("x" + StringUtility::StandardNumber(data.Num));
}
