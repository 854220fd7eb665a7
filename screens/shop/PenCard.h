#pragma once

#include "screens/shop/ShopCard.h"

namespace Ostrel::OStruct {
struct PenInShopStruct;
}

namespace Ostrel::UI {

// A pen of the shop: "Preview Pen", "Update Pen Shop", "PEN_CARD", "PEN_INDEX", "UnlockAdsPen".
class PenCard : public ShopCard {
public:
    PenCard();
    void Setup(const OStruct::PenInShopStruct& item, int itemIndex);

protected:
    void SendCard(const char* id) override;
};

}  // namespace Ostrel::UI
