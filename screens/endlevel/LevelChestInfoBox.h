#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/boxes/FeatureBox.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/LevelChest.h"

namespace Ostrel::Box {

// "Unlockable after completing N more levels" for N levels left, in the singular for one,
// "Unlockable" for none and nothing below that.
std::string LevelChestInfoText(int left);

// What the two chest info screens share: on opening they tell how many levels the chest still
// needs. T is their own copy of the chest's size and must agree with the chest's.
template <typename T>
class LevelChestInfoBox : public Vantix::Features::FeatureBox<T> {
public:
    int numOfLevelsPerReward = 5;
    int firstLevelsReward = 3;
    Engine::Ref<Engine::Label> infomationText;

    void OnOpen() override { SetText(); }

    void SetText() {
        int left = UI::LevelChest::Target(firstLevelsReward, numOfLevelsPerReward) -
                   Manager::DataManager::Get_LevelChestPoint();
        if (Engine::Label* label = infomationText.Get()) label->SetText(LevelChestInfoText(left));
    }
};

}  // namespace Ostrel::Box
