/*
 * Supplies the shared shop card with the pen shop's message names and item data.
 */
#include "screens/shop/PenCard.h"

#include "framework/messages/ThePostman.h"
#include "gameplay/data/PenInShopStruct.h"

namespace Ostrel::UI {

PenCard::PenCard()
    : ShopCard({"Preview Pen", "Update Pen Shop", "Update And Refresh Pen Shop", "UnlockAdsPen", "pencil",
                true}) {}

void PenCard::Setup(const OStruct::PenInShopStruct& item, int itemIndex) {
    SetupItem(item.typePurchase, item.value, item.sprite, itemIndex);
}

void PenCard::SendCard(const char* id) {
    // Sent from here because this is a PenCard pointer, while the base class has only a ShopCard.
    Vantix::GlobalHandle::ThePostman::Execute(id, this);
}

}  // namespace Ostrel::UI
