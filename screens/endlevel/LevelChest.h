#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/utils/PairStruct.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace Engine

namespace Ostrel::UI {

// The level chest on the end-of-level screen: every classic win adds a point; the win that fills
// the chest draws its coins, and Reward pays them and opens the chest screen. The first chest
// takes firstLevelsReward levels, every later one numOfLevelsPerReward.
class LevelChest : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Image> crateImage;
    Engine::Ref<Engine::Transform> thisTransform;
    Engine::Ref<Engine::Transform> icon;
    std::shared_ptr<Engine::Sprite> closeChestSprite;
    std::shared_ptr<Engine::Sprite> openChestSprite;
    Engine::Ref<Engine::GameObject> particle;
    int numOfLevelsPerReward = 5;
    int firstLevelsReward = 3;
    // Coins and weight, walked in order by the draw.
    std::vector<Vantix::Systems::PairStruct<int, float>> rewardConfig;
    float currentFill = 0;
    float nextFill = 0;
    int currentPoint = 0;
    bool done = false;
    bool canClaim = false;
    bool opening = false;
    Engine::Motion::Handle iconTween;

    // Counts this level: the point moves on and a filled chest is marked claimable with its
    // drawn coins.
    void OnOpen();
    void Progress(float duration);
    // Pays a claimable chest once and opens the chest screen.
    void Reward();
    // Back to a closed, shaking chest for the next cycle ("Next Level Chest").
    void NextSetup();
    bool Done() const { return done; }

    // Levels per chest by the stored first-time flag (a positive count in any case).
    static int Target(int firstLevelsReward, int numOfLevelsPerReward);
    // The weighted walk for a draw r in [0, 1]: the coins of the pair where r falls within the
    // weight left, the last pair when none does, 0 for an empty table.
    static int CalculateReward(const std::vector<Vantix::Systems::PairStruct<int, float>>& config, float r);
    // The idle shake of a chest icon, endless.
    static Engine::Motion::Handle Shake(Engine::Transform* icon, float startDelay, float endDelay);

    void OnDisable() override;

private:
    void IdleShake();
};

}  // namespace Ostrel::UI
