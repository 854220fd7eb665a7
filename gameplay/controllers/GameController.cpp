/*
 * Adapts the play flow of PlayController to the classic mode, with its own stored level and loss
 * count, pen look, hints and a home view. Awake claims the instance and registers it; Start then
 * launches a coroutine that opens the home view after a return from the challenge and gameplay
 * otherwise. Methods that reach the level through currentLevel test it first, so they tolerate a
 * scene without one. The zoom sequence is kept between calls so that a later zoom, or destruction,
 * can stop it.
 */
#include "gameplay/controllers/GameController.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/singletons/SceneInstance.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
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
using Engine::Vector3;
using OEnum::GamePhase;
using OEnum::GameResult;

constexpr float kHintSpeed = 4.0f;
constexpr float kHintDelayPerSegment = 0.8f;
constexpr float kZoomTime = 0.5f;
// The home pose is shared by the animated zoom and by the direct placement in StartScene, so both
// ways into the home view end with the level at the same place and size.
const Vector3 kHomePosition{0, 1.5f, 0};
constexpr float kHomeScale = 0.7f;

}  // namespace

GameController* GameController::Instance() {
    return SceneInstance<GameController>::Get();
}

void GameController::Awake() {
    // Registration depends on the claim: a duplicate returns here and the interfaces keep pointing
    // at the claimed controller.
    if (!SceneInstance<GameController>::Claim(this)) return;
    IDrawController::SetClassic(this);
    ILevelHost::SetClassic(this);
    ReadStoredSkins();
}

void GameController::Start() {
    if (Instance() != this) return;
    StartCoroutine(StartScene());
}

void GameController::OnDestroy() {
    PlayController::OnDestroy();
    // The sequence moves the level's transform, so it must not run on after this controller is
    // gone.
    levelSeq.Kill();
}

int GameController::StoredLevel() const {
    return DataManager::Get_CurrentLevel();
}

void GameController::StoreLevel(int level) {
    DataManager::Set_CurrentLevel(level);
}

int GameController::LoseCount() const {
    return DataManager::Get_CountLoseNormal();
}

void GameController::AddLose() {
    DataManager::Plus_CountLoseNormal();
}

void GameController::ResetLoseCount() {
    DataManager::Reset_CountLoseNormal();
}

// A special level's picture takes over at once.
bool GameController::StopsSparkleAtOnceOnWin(const Level& level) const {
    return level.specialLevel;
}

void GameController::ShowLoss(Level& level) {
    level.SetLineMaterial(wrongMaterial, false);
}

void GameController::StopLevelHint(Level& level) {
    level.StopHintNormal();
}

void GameController::ShowWin(Level& level) {
    level.LevelHandleWhenWin();
}

void GameController::PlayWipe(Eraser& eraser) {
    eraser.PlayEffectForNormal();
}

void GameController::SetHudInteractable(bool interactable) {
    if (Core::IPlayHud* hud = Hud()) hud->SetInteractable(interactable);
}

Engine::Routine GameController::StartScene() {
    co_await Engine::WaitForSeconds{0.2f};
    IPlayScreens* screens = IPlayScreens::Get();
    if (screens) {
        screens->OpenBackground(sceneCamera, true);
        screens->OpenSpecialBook();
        screens->OpenBlock(sceneCamera);
        screens->CloseBlock();
    }
    RegisterMessages();
    // The flag works once: it is cleared as soon as it is seen, so the next start of this scene
    // goes to gameplay unless the flag is set again.
    if (DataManager::Get_BackFromChallenge()) {
        DataManager::Set_BackFromChallenge(false);
        if (screens) {
            screens->OpenGameplay(sceneCamera);
            screens->CloseGameplay();
            screens->OpenHome(sceneCamera);
        }
        GenerateCurrentLevel();
        if (Level* level = currentLevel.Get()) {
            // Sets the root straight to the pose LevelZoomOut would reach in half a second, so the
            // level is already small when the cover lifts. LevelZoomIn later brings it to full
            // size.
            level->transform()->SetLocalPosition(kHomePosition);
            level->transform()->SetLocalScale(Vector3(kHomeScale, kHomeScale, kHomeScale));
        }
    } else {
        if (screens) screens->OpenGameplay(sceneCamera);
        GenerateCurrentLevel();
        if (Core::IPlayHud* hud = Hud()) hud->Setup(curLevel);
        // The idle help starts only on this path; the home view has no use for it, and
        // PhaseHomeHandle stops it.
        StartNoti();
    }
    if (Engine::GameObject* cover = fakeLoading.Get()) cover->SetActive(false);
}

// Entering the home view quiets play: the idle help and a running hint stop, and the HUD accepts
// input again whatever had disabled it before.
void GameController::PhaseHomeHandle() {
    StopNoti();
    SetHudInteractable(true);
    if (Level* level = currentLevel.Get()) level->StopHintNormal();
}

int GameController::GetLevelCollected() const {
    // Looks up where curLevel stands in the level list, or gives 0 without level data. OpenCard
    // passes the same number on to choose its card.
    return levelData ? levelData->ListPosition(curLevel) : 0;
}

void GameController::PlayHint() {
    // Once the level has ended, its won or lost look must stay, so the request is dropped.
    if (gamePhase == GamePhase::Endgame) return;
    ChangePhase(GamePhase::Prepare);
    StopDrawSparkle(false);
    if (Level* level = currentLevel.Get()) {
        level->SetLineMaterial(hintMaterial, false);
        // Hints are drawn at scale 1 whatever the pen's width; ApplyPen and ResetLevelWhenLose
        // restore the pen's own scale.
        level->SetLineScale(1);
        level->PlayHintNormal(kHintSpeed, kHintDelayPerSegment);
    }
}

void GameController::ResetLevelWhenLose() {
    Level* level = currentLevel.Get();
    if (!level) return;
    level->ResetLevel();
    // The reset is followed by the pen's material and scale, which replace the wrong material set
    // by ShowLoss. If no pen is found, the level is still reset but the line look is left alone.
    if (const OStruct::PenInShopStruct* pen = CurrentPen()) {
        level->SetLineMaterial(pen->material, true);
        level->SetLineScale(pen->lineScale);
    }
}

// Unlike ResetLevel, this leaves the phase and any hint as they are; PhaseHomeHandle stops the
// hint.
void GameController::ResetLevelWhenHome() {
    if (Level* level = currentLevel.Get()) level->ResetLevel();
    StopDrawSparkle(true);
}

bool GameController::IsSpecialLevel() const {
    Level* level = currentLevel.Get();
    return level && level->specialLevel;
}

void GameController::CloseSpecialItemOfLevel() {
    if (Level* level = currentLevel.Get()) level->CloseSpecialItem();
}

void GameController::OpenCard() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenCard(GetLevelCollected());
}

void GameController::DisableLevel() {
    if (Level* level = currentLevel.Get()) level->DisableNormalLevel();
}

// Needs both a level and a pen, and otherwise changes nothing, the sparkle included.
// UpdatePenInGame passes false because it has already set the sparkle's colour.
void GameController::ApplyPen(bool withSparkle) {
    Level* level = currentLevel.Get();
    const OStruct::PenInShopStruct* pen = CurrentPen();
    if (!level || !pen) return;
    level->SetPencil(pen->sprite);
    level->SetLineMaterial(pen->material, true);
    if (withSparkle) SetColorDrawSparkle(pen->dotColor);
    level->SetLineScale(pen->lineScale);
}

void GameController::Zoom(Vector3 position, float scale, bool out) {
    Level* level = currentLevel.Get();
    if (!level) return;
    namespace Motion = Engine::Motion;
    // Ends a zoom still under way; otherwise, when the direction flips midway, two sequences would
    // pull the same transform towards different poses.
    levelSeq.Kill();
    levelSeq = Motion::NewSequence(this);
    // Linear on the whole sequence leaves the shape of the motion to the InBack easing of the move
    // and the scale.
    levelSeq.Ease(Engine::Ease::Linear);
    Engine::Transform* t = level->transform();
    levelSeq.Append(Motion::Move(t, position, kZoomTime).Ease(Engine::Ease::InBack));
    levelSeq.Join(Motion::Scale(t, scale, kZoomTime).Ease(Engine::Ease::InBack));
    Engine::TweenId outline = out ? level->LevelZoomOut(kZoomTime) : level->LevelZoomIn(kZoomTime);
    // The level may hand back no tween of its own, and then only the move and the scale run.
    if (outline) levelSeq.Join(Motion::Handle(outline));
}

void GameController::LevelZoomOut() {
    Zoom(kHomePosition, kHomeScale, true);
}

void GameController::LevelZoomIn() {
    // Origin and full size undo LevelZoomOut as well as the pose StartScene sets directly.
    Zoom({0, 0, 0}, 1.0f, false);
}

int GameController::AllLevel() const {
    return levelData ? levelData->LevelCount() : 0;
}

void GameController::ResetLevel() {
    if (Level* level = currentLevel.Get()) {
        // The hint stops before the reset so that it does not run on over the cleared level. The
        // sparkle and the phase below are reset even when there is no level.
        level->StopHintNormal();
        level->ResetLevel();
    }
    StopDrawSparkle(true);
    ChangePhase(GamePhase::Prepare);
}

void GameController::UpdatePenInGame() {
    if (!shopData) return;
    penIndex = DataManager::Get_PenIndex(*shopData);
    const OStruct::PenInShopStruct* pen = CurrentPen();
    if (!pen) return;
    SetColorDrawSparkle(pen->dotColor);
    Level* level = currentLevel.Get();
    // The stored pen index and the sparkle's colour are up to date by now in any phase. The level
    // takes the new pen only while playing, so a hint running in Prepare keeps its material.
    if (!level || gamePhase != GamePhase::Playing) return;
    level->StopHintNormal();
    ApplyPen(false);
}

void GameController::UpdateBackgroundIngame() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->ResetBackground();
    // Runs with or without screens, so the level's colours are reset in either case.
    ResetLevelColor();
}

}  // namespace Ostrel::Manager
