#pragma once

#include "screens/shop/ShopCard.h"

namespace Ostrel::OStruct {
struct BGInShopStruct;
}

namespace Ostrel::UI {

// A background of the shop: "Preview Background", "Update BG Shop", "BG_CARD", "BG_INDEX",
// "UnlockAdsBG".
class BGCard : public ShopCard {
public:
    BGCard();
    void Setup(const OStruct::BGInShopStruct& item, int itemIndex);

protected:
    void SendCard(const char* id) override;
};

}  // namespace Ostrel::UI
