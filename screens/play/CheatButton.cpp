/*
 * Moves the stored classic or challenge level by one and has that mode's controller, if live,
 * build it. The Next and Previous methods work from the stored level, not from the old field
 * value, and leave the result in the field for the Execute method, which clears the lose count so
 * that earlier losses do not carry over.
 */
#include "screens/play/CheatButton.h"

#include <algorithm>

#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"

namespace Ostrel::UI {

void CheatButton::NextNormalLevel() {
    curNormalLevel = Manager::DataManager::Get_CurrentLevel() + 1;
    ExecuteNormal();
}

void CheatButton::PreviousNormalLevel() {
    // Level indexes start at 0: from 5 this gives 4, and from 0 the -1 is raised to 0, so the
    // first level is built again.
    curNormalLevel = std::max(Manager::DataManager::Get_CurrentLevel() - 1, 0);
    ExecuteNormal();
}

void CheatButton::ExecuteNormal() {
    Manager::DataManager::Reset_CountLoseNormal();
    Manager::DataManager::Set_CurrentLevel(curNormalLevel);
    // A scene without the classic game (the challenge, the lobby) only keeps the level.
    if (Manager::GameController* controller = Manager::GameController::Instance())
        controller->GenerateLevel(curNormalLevel);
}

void CheatButton::NextChallengeLevel() {
    curChallengeLevel = Manager::DataManager::Get_ChallengeLevel() + 1;
    ExecuteChallenge();
}

void CheatButton::PreviousChallengeLevel() {
    curChallengeLevel = std::max(Manager::DataManager::Get_ChallengeLevel() - 1, 0);
    ExecuteChallenge();
}

void CheatButton::ExecuteChallenge() {
    Manager::DataManager::Reset_CountLoseChallenge();
    Manager::DataManager::Set_ChallengeLevel(curChallengeLevel);
    if (Manager::ChallengeController* controller = Manager::ChallengeController::Instance())
        controller->GenerateLevel(curChallengeLevel);
}

}  // namespace Ostrel::UI
