#pragma once

#include <memory>

#include "screens/endlevel/ReachLevelBase.h"

namespace Engine {
class Sprite;
}

namespace Ostrel::UI {

// What the pen and the background track share; each kind names its stored keys, catalogue
// list and shop message.
class ReachLevelTrack : public ReachLevelBase {
public:
    int prev = 0;
    int next = 0;
    int total = 0;
    int right = 0;
    int left = 0;
    float progress = 0;

    void OnOpen() override;
    void Progress(float duration) override;
    void Reward() override;
    void NextSetup() override;

protected:
    virtual bool IsPen() const = 0;
    virtual const char* TrackName() const = 0;
    virtual int StoredIndex() const = 0;
    virtual void StoreReached(int nextIndex) = 0;
    virtual bool StoredCanClaim() const = 0;
    virtual void ClearCanClaim() = 0;
    virtual void StoreOwned(int skinIndex) = 0;
    virtual const char* ShopMessage() const = 0;
    virtual std::shared_ptr<Engine::Sprite> ItemSprite(int skinIndex) const = 0;
    // Called with the reach test's result on every opening that was not done.
    virtual void OnReachTest(bool reached) { (void)reached; }

private:
    int EntryCount() const;
    float SliderAt(int count) const;
    void ShowItem(int entry);
};

}  // namespace Ostrel::UI
