/*
 * Supplies the shared shop card with the background shop's message names and item data.
 */
#include "screens/shop/BGCard.h"

#include "framework/messages/ThePostman.h"
#include "gameplay/data/BGInShopStruct.h"

namespace Ostrel::UI {

BGCard::BGCard()
    : ShopCard({"Preview Background", "Update BG Shop", "Update And Refresh BG Shop", "UnlockAdsBG",
                "background", false}) {}

void BGCard::Setup(const OStruct::BGInShopStruct& item, int itemIndex) {
    SetupItem(item.typePurchase, item.value, item.sprite, itemIndex);
}

void BGCard::SendCard(const char* id) {
    // Sent from here because this is a BGCard pointer, while the base class has only a ShopCard.
    Vantix::GlobalHandle::ThePostman::Execute(id, this);
}

}  // namespace Ostrel::UI
