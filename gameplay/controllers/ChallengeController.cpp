/*
 * Supplies the challenge mode's storage, pen look, hint and win or loss display to the play flow
 * of PlayController. Awake claims the scene instance and registers it behind three interfaces;
 * Start then runs a coroutine that opens the screens, registers messages, builds the level and
 * lifts the cover. The line looks set here carry a colour beside the material, because the points'
 * dots change along with the line.
 */
#include "gameplay/controllers/ChallengeController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/singletons/SceneInstance.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/PenInShopStruct.h"
#include "gameplay/effects/Eraser.h"
#include "gameplay/interfaces/IPlayHud.h"
#include "gameplay/interfaces/IPlayScreens.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Manager {
namespace {

using Core::IPlayScreens;
using Core::Level;
using OEnum::GamePhase;
using OEnum::GameResult;

constexpr float kHintSpeed = 3.0f;
constexpr float kHintDelayPerSegment = 0.8f;

// Runs the given Point method on the points in list order. A null level or a reference that yields
// null is skipped, so callers need no check of their own.
void ForEachPoint(Level* level, void (Core::Point::*action)()) {
    if (!level) return;
    for (const auto& ref : level->listPoints)
        if (Core::Point* point = ref.Get()) (point->*action)();
}

}  // namespace

ChallengeController* ChallengeController::Instance() {
    return SceneInstance<ChallengeController>::Get();
}

void ChallengeController::Awake() {
    // A controller that fails the claim leaves before registering, so it cannot replace the
    // claimed one behind the interfaces.
    if (!SceneInstance<ChallengeController>::Claim(this)) return;
    IDrawController::SetChallenge(this);
    ILevelHost::SetChallenge(this);
    IWipeTarget::SetChallenge(this);
    ReadStoredSkins();
}

void ChallengeController::Start() {
    // Without this test a duplicate would run the whole opening sequence a second time.
    if (Instance() != this) return;
    StartCoroutine(StartScene());
}

Engine::Routine ChallengeController::StartScene() {
    co_await Engine::WaitForSeconds{0.2f};
    if (IPlayScreens* screens = IPlayScreens::Get()) {
        screens->OpenBackground(sceneCamera, false);
        screens->OpenBlock(sceneCamera);
        screens->CloseBlock();
    }
    RegisterMessages();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenChallenge(sceneCamera);
    GenerateCurrentLevel();
    if (Core::IPlayHud* hud = Hud()) hud->Setup(curLevel);
    StartNoti();
    // The cover goes last, so the level and HUD are set up behind it.
    if (Engine::GameObject* cover = fakeLoading.Get()) cover->SetActive(false);
}

int ChallengeController::StoredLevel() const {
    return DataManager::Get_ChallengeLevel();
}

void ChallengeController::StoreLevel(int level) {
    DataManager::Set_ChallengeLevel(level);
}

int ChallengeController::LoseCount() const {
    return DataManager::Get_CountLoseChallenge();
}

void ChallengeController::AddLose() {
    DataManager::Plus_CountLoseChallenge();
}

void ChallengeController::ResetLoseCount() {
    DataManager::Reset_CountLoseChallenge();
}

// A stroke lost at its end clears the rings before the loss shows; a lift does not.
void ChallengeController::OnStrokeLost(Level& level) {
    ForEachPoint(&level, &Core::Point::ClearEffect);
}

void ChallengeController::StopLevelHint(Level& level) {
    level.StopHintChallenge();
}

// Every ring lights, in list order, before the level's won look.
void ChallengeController::ShowWin(Level& level) {
    ForEachPoint(&level, &Core::Point::PlayEffect);
    level.LevelHandleWhenWinChallenge();
}

void ChallengeController::PlayWipe(Eraser& eraser) {
    eraser.PlayEffectForChallenge();
}

void ChallengeController::ShowLoss(Level& level) {
    level.SetLineMaterial(wrongColor, wrongMaterial, false);
}

// Changes nothing unless both a level and a pen exist. Passing false leaves the sparkle's colour
// as it was.
void ChallengeController::ApplyPen(bool withSparkle) {
    Level* level = currentLevel.Get();
    const OStruct::PenInShopStruct* pen = CurrentPen();
    if (!level || !pen) return;
    level->SetPencil(pen->sprite);
    level->SetLineMaterial(pen->dotColor, pen->material, true);
    if (withSparkle) SetColorDrawSparkle(pen->dotColor);
    level->SetLineScale(pen->lineScale);
}

void ChallengeController::PlayHint() {
    // A finished level keeps its won or lost look; a hint would paint over it.
    if (gamePhase == GamePhase::Endgame) return;
    // While the phase stays at Prepare, UpdatePenInGame returns before the steps that would stop
    // the hint and repaint the line.
    ChangePhase(GamePhase::Prepare);
    StopDrawSparkle(false);
    if (Level* level = currentLevel.Get()) {
        level->SetLineMaterial(hintColor, hintMaterial, false);
        // The hint line ignores the pen's width. The pen's own scale comes back through ApplyPen,
        // ResetLevelWhenLose or a pen change while playing.
        level->SetLineScale(1);
        level->PlayHintChallenge(kHintSpeed, kHintDelayPerSegment);
    }
}

void ChallengeController::ResetLevelWhenLose() {
    Level* level = currentLevel.Get();
    if (!level) return;
    level->ResetLevel();
    // Puts the pen's colour, material and scale back over the look ShowLoss left. Pencil sprite
    // and sparkle are not touched, since ShowLoss changes neither.
    if (const OStruct::PenInShopStruct* pen = CurrentPen()) {
        level->SetLineMaterial(pen->dotColor, pen->material, true);
        level->SetLineScale(pen->lineScale);
    }
}

void ChallengeController::DisableLevel() {
    if (Level* level = currentLevel.Get()) level->DisableChallengeLevel();
}

void ChallengeController::UpdatePenInGame() {
    if (!shopData) return;
    penIndex = DataManager::Get_PenIndex(*shopData);
    const OStruct::PenInShopStruct* pen = CurrentPen();
    if (!pen) return;
    SetColorDrawSparkle(pen->dotColor);
    Level* level = currentLevel.Get();
    if (!level) return;
    // The dots take a new pen's colour in any phase, except during a hint, when they must keep the
    // hint colour. The rest of the pen's look waits for the Playing phase.
    if (!level->PlayingHint()) level->OnlySetDotColor(pen->dotColor);
    if (gamePhase != GamePhase::Playing) return;
    level->StopHintChallenge();
    level->SetPencil(pen->sprite);
    level->OnlySetLineMaterial(pen->material, true);
    level->SetLineScale(pen->lineScale);
}

void ChallengeController::UpdateBackgroundIngame() {
    // Without screens the level's colours are still reset.
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->ResetChallengeBackground();
    ResetLevelColor();
}

}  // namespace Ostrel::Manager
