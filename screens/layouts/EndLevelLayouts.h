#pragma once

#include <memory>

namespace Engine {
class Transform;
}

namespace Ostrel::Data {
class ItemShopData;
class ReachLevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::Box::EndLayout {

// One setting for the places that size the chest: the chest widget and the two info screens.
inline constexpr int kFirstLevelsReward = 3;
inline constexpr int kNumOfLevelsPerReward = 5;

struct EndLevelData {
    std::shared_ptr<const Data::ItemShopData> shop;
    std::shared_ptr<const Data::ReachLevelSO> pencil;
    std::shared_ptr<const Data::ReachLevelSO> background;
};

// The shipped catalogue and reach tables.
EndLevelData ShippedData();

// The templates ("Feature Boxs/<name>") of the end-of-level screens, the chest screen, both chest
// info screens and the new-skin screen.
void RegisterEndLevelBoxes(const EndLevelData& data);

}  // namespace Ostrel::Box::EndLayout
