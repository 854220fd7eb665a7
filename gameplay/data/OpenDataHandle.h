#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace Ostrel::Data {
class ItemShopData;
class ReachLevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::Manager {

// The start-up component that settles what the previous run left pending: an earned chest not
// yet paid, a reached pen or background not yet granted, and the lose counters. It keeps its
// object across scene loads; the scene that carries it loads once per run.
class OpenDataHandle : public Engine::Behaviour {
public:
    // Scene values; the shipped tables are loaded when the scene leaves them unset.
    std::shared_ptr<const Data::ReachLevelSO> pencilData;
    std::shared_ptr<const Data::ReachLevelSO> bgData;
    std::shared_ptr<const Data::ItemShopData> shopData;  // not read by the settlement

    void Awake() override;
    // Switches multi-touch input off.
    void Config();
    // The settlement, in order: chest payout, pen grant, background grant, lose counters.
    void Settle();
};

}  // namespace Ostrel::Manager
