/*
 * Binds the shared unlock track to pens by supplying its name, shop message and storage hooks.
 */
#pragma once

#include "screens/endlevel/ReachLevelTrack.h"

namespace Ostrel::UI {

// The pen track: its steps grant pens.
class ReachLevelPencil : public ReachLevelTrack {
public:
    // Result of the latest reach test, overwritten by each test; the stored claim flag is separate
    // and a false result does not lower it.
    bool canClaim = false;

protected:
    bool IsPen() const override { return true; }
    const char* TrackName() const override { return "Pen"; }
    int StoredIndex() const override;
    void StoreReached(int nextIndex) override;
    bool StoredCanClaim() const override;
    void ClearCanClaim() override;
    void StoreOwned(int skinIndex) override;
    const char* ShopMessage() const override { return "Update A Pen In Shop"; }
    std::shared_ptr<Engine::Sprite> ItemSprite(int skinIndex) const override;
    void OnReachTest(bool reached) override { canClaim = reached; }
};

}  // namespace Ostrel::UI
