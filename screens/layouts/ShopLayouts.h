#pragma once

#include <memory>

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box::Layout {

// The shop's template ("Feature Boxs/ShopBox") with its card and click-burst templates.
void RegisterShopBox(std::shared_ptr<const Data::ItemShopData> shop);

}  // namespace Ostrel::Box::Layout
