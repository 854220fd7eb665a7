#pragma once

#include <memory>

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box::HomeLayout {

// Over the play, end-of-level and award screens, under the settings screen.
inline constexpr int kGuideOrder = 68;

// The templates ("Feature Boxs/<name>") of the home screen and the guide screen.
void RegisterHomeBox(std::shared_ptr<const Data::ItemShopData> shop);
void RegisterGuideBox();

}  // namespace Ostrel::Box::HomeLayout
