/*
 * Shows the stored chest point without changing it, using LevelChest's own Target and Shake so
 * that both gauges follow one rule.
 */
#include "screens/endlevel/LevelChestDisplay.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/LevelChest.h"

namespace Ostrel::UI {

void LevelChestDisplay::Play() {
    int p = Manager::DataManager::Get_LevelChestPoint();
    int target = LevelChest::Target(firstLevelsReward, numOfLevelsPerReward);
    currentPoint = p;
    // With 2 points of 5 the bar stands at 0.4.
    currentFill = static_cast<float>(p) / static_cast<float>(target);
    if (Engine::Image* bar = fill.Get()) bar->SetFillAmount(currentFill);
    shakeTween.Kill();
    if (Engine::Transform* t = icon.Get()) shakeTween = LevelChest::Shake(t, 0.8f, 1.2f);
}

void LevelChestDisplay::Stop() {
    shakeTween.Kill();
    // Levels the icon, which the killed shake may have left tilted.
    if (Engine::Transform* t = icon.Get()) t->SetLocalEulerAngles(Engine::Vector3::Zero());
}

}  // namespace Ostrel::UI
