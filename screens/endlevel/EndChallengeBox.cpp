/*
 * Pays the reward and advances the challenge when its win screen opens, then builds the next level
 * when the player presses on.
 */
#include "screens/endlevel/EndChallengeBox.h"

#include <string>

#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/EndLevelAds.h"
#include "screens/endlevel/EndLevelPlay.h"

namespace Ostrel::Box {

void EndChallengeBox::OnOpen() {
    FeatureBox::OnOpen();
    // Reset on each opening, or a reopened screen would ignore its button.
    leaving_ = false;
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("PopupWin");
    Vantix::Tools::UI::SimpleButton* next = nextButton.Get();
    // Read before ChallengeNextLevel moves the stored level on, hence the + 2: a stored 4 gives
    // "Level 6".
    if (next) next->SetText("Level " + std::to_string(Manager::DataManager::Get_ChallengeLevel() + 2));
    EndLevelPlay::Get().ChallengeNextLevel();
    Vantix::DataManager::Earn_Money(reward);
    if (Engine::Label* text = rewardText.Get()) text->SetText(std::to_string(reward));
    if (next) next->transform()->SetLocalScale(Engine::Vector3::Zero());
}

void EndChallengeBox::NextButton() {
    if (leaving_) return;
    leaving_ = true;
    EndLevelPlay::Get().ChallengePlayNext();
    if (Manager::DataManager::CanShowInter()) EndLevelAds::Interstitial("NextLevel");
    CloseAnimation();
}

}  // namespace Ostrel::Box
