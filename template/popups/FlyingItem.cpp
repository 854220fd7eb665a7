/*
 * Puts the sprite that the item config returns for an id on the icon and sizes the icon to it;
 * without a config the sprite is cleared.
 */
#include "template/popups/FlyingItem.h"

#include "engine/ui/Image.h"
#include "template/records/stored/RewardItemSO.h"

void FlyingItem::LoadData(int itemId) {
    Engine::Image* image = icon.Get();
    if (!image) return;
    image->sprite = itemConfig ? itemConfig->GetItemSprite(itemId, 1) : nullptr;
    image->SetNativeSize();
}

void FlyingItem::LoadData(int itemId, int subType) {
    Engine::Image* image = icon.Get();
    if (!image) return;
    image->sprite = itemConfig ? itemConfig->GetItemSprite(itemId, subType) : nullptr;
    image->SetNativeSize();
}
