/*
 * Puts an item's picture on the card, or leaves the card as it was when the image or the picture
 * set is missing.
 */
#include "template/shop/ItemCard.h"

#include "engine/ui/Image.h"
#include "template/records/config/ItemImageSO.h"

void ItemCard::LoadData(int itemId) {
    Engine::Image* image = icon.Get();
    if (!image || !itemImageSO) return;
    image->sprite = itemImageSO->GetItemImage(itemId);
}
