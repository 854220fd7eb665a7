/*
 * Fills in the hooks of ReachLevelTrack for backgrounds and adds no fields of its own.
 */
#pragma once

#include "screens/endlevel/ReachLevelTrack.h"

namespace Ostrel::UI {

// The background track: its steps grant backgrounds.
class ReachLevelBackground : public ReachLevelTrack {
protected:
    bool IsPen() const override { return false; }
    const char* TrackName() const override { return "Background"; }
    int StoredIndex() const override;
    void StoreReached(int nextIndex) override;
    bool StoredCanClaim() const override;
    void ClearCanClaim() override;
    void StoreOwned(int skinIndex) override;
    // The same message LevelSkinBox sends when a background is put to use, so one shop listener
    // can serve both.
    const char* ShopMessage() const override { return "Update A BG In Shop"; }
    std::shared_ptr<Engine::Sprite> ItemSprite(int skinIndex) const override;
};

}  // namespace Ostrel::UI
