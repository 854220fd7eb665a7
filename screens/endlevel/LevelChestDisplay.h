#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Ostrel::UI {

// The chest gauge of the home screen: the stored point over the chest's size, with the icon
// shaking while the home screen is open.
class LevelChestDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Transform> icon;
    int numOfLevelsPerReward = 5;
    int firstLevelsReward = 3;
    float currentFill = 0;
    int currentPoint = 0;
    Engine::Motion::Handle shakeTween;

    void Play();
    void Stop();
};

}  // namespace Ostrel::UI
