#pragma once

#include <memory>

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box::Layout {

// The templates of the play scenes' screens ("Feature Boxs/<name>"). The background screens
// show the catalogue's backgrounds.
void RegisterGameplayBox();
void RegisterChallengeBox();
void RegisterBlockBox();
void RegisterBackgroundBox(std::shared_ptr<const Data::ItemShopData> shop);
void RegisterBgTutorialBox(std::shared_ptr<const Data::ItemShopData> shop);

}  // namespace Ostrel::Box::Layout
