/*
 * Runs the classic mode's play scene: it builds the current level from its template, passes
 * drawing, hints, effects and colours on to it, and moves the game through its phases. ChangePhase
 * is the hub, storing the phase and running that phase's handler; a finished stroke enters through
 * IsWin, which sets the result and leads to Endgame, directly on a loss and by way of Waiting on a
 * win. The level number, pen index and result are shared state that handlers read, so they must be
 * set before the phase change. The level, screens and effects may be absent, so they are tested
 * before use.
 */
#include "gameplay/GameController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/SceneInstance.h"
#include "framework/SoundManager.h"
#include "framework/ThePostman.h"
#include "gameplay/DataManager.h"
#include "gameplay/DrawSparkle.h"
#include "gameplay/Eraser.h"
#include "gameplay/IPlayScreens.h"
#include "gameplay/ItemShopData.h"
#include "gameplay/Level.h"
#include "gameplay/LevelSO.h"
#include "gameplay/Point.h"
#include "gameplay/SpecialEndgame.h"
#include "gameplay/TrackingController.h"
#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Manager {
namespace {

using Core::IPlayScreens;
using Core::Level;
using Engine::Vector3;
using OEnum::GamePhase;
using OEnum::GameResult;

// Message names under which the pen and background handlers are registered; a sender has to use
// exactly the same text to reach them.
constexpr const char* kUpdatePen = "Update Pen Ingame";
constexpr const char* kUpdateBackground = "Update Background Ingame";
constexpr float kHintSpeed = 4.0f;
constexpr float kHintDelayPerSegment = 0.8f;
constexpr float kZoomTime = 0.5f;
// The level's pose behind the home screen. StartScene sets it directly and LevelZoomOut animates
// to it, so both must share these values or the level would sit differently depending on how home
// was reached.
const Vector3 kHomePosition{0, 1.5f, 0};
constexpr float kHomeScale = 0.7f;

void PlaySfx(const char* name) {
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlaySFX(name);
}

// Accepts null, so callers can pass a reference's Get() without testing it first.
void SetShown(Engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

}  // namespace

GameController* GameController::Instance() {
    return SceneInstance<GameController>::Get();
}

// The claim comes first: a second controller returns before it can replace the first as draw
// controller and level host.
void GameController::Awake() {
    if (!SceneInstance<GameController>::Claim(this)) return;
    IDrawController::SetClassic(this);
    ILevelHost::SetClassic(this);
    penIndex = shopData ? DataManager::Get_PenIndex(*shopData) : DataManager::Get_PenIndex();
    bgIndex = shopData ? DataManager::Get_BGIndex(*shopData) : DataManager::Get_BGIndex();
    // No level has index -1, so the first level to enter Playing counts as new and its play event
    // is sent.
    curLevelFirstTime = -1;
}

// Repeats the ownership test because a controller whose claim failed in Awake must not build a
// second level.
void GameController::Start() {
    if (Instance() != this) return;
    StartCoroutine(StartScene());
}

// Pending invokes capture this and the tweens move scene objects, so both are stopped before the
// controller goes.
void GameController::OnDestroy() {
    CancelInvoke();
    levelSeq.Kill();
    cameraTween.Kill();
}

// Opens the scene after a short wait, along one of two paths: back from a challenge it shows home
// with the level in its small pose, otherwise it goes straight into play. Neither path calls
// ChangePhase, so the gameplay path starts the idle reminders itself.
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
    if (DataManager::Get_BackFromChallenge()) {
        // Cleared as soon as it is read, so the next load of this scene opens in gameplay again
        // unless the flag is set anew.
        DataManager::Set_BackFromChallenge(false);
        if (screens) {
            screens->OpenGameplay(sceneCamera);
            screens->CloseGameplay();
            screens->OpenHome(sceneCamera);
        }
        GenerateCurrentLevel();
        if (Level* level = currentLevel.Get()) {
            level->transform()->SetLocalPosition(kHomePosition);
            level->transform()->SetLocalScale(Vector3(kHomeScale, kHomeScale, kHomeScale));
        }
    } else {
        if (screens) screens->OpenGameplay(sceneCamera);
        // Has to precede SetupGameplay, because it is what reads curLevel from the saved data.
        GenerateCurrentLevel();
        if (IPlayScreens* s = IPlayScreens::Get()) s->SetupGameplay(curLevel);
        StartNoti();
    }
    // The cover is lifted last on both paths, so the screens and the level are already in place
    // when it goes.
    if (Engine::GameObject* cover = fakeLoading.Get()) cover->SetActive(false);
}

void GameController::RegisterMessages() {
    Vantix::GlobalHandle::ThePostman::Register(
        kUpdatePen, [this] { UpdatePenInGame(); }, this);
    Vantix::GlobalHandle::ThePostman::Register(
        kUpdateBackground, [this] { UpdateBackgroundIngame(); }, this);
}

Level* GameController::GetCurrentLevel() const {
    return currentLevel.Get();
}

// Does not check which phase it comes from, and entering the current phase again runs its handler
// again. The phase is stored before the handler runs, so code called from the handler already sees
// the new one.
void GameController::ChangePhase(GamePhase newPhase) {
    gamePhase = newPhase;
    switch (newPhase) {
        case GamePhase::Prepare:
            PhasePrepareHandle();
            break;
        case GamePhase::Playing:
            PhasePlayingHandle();
            break;
        case GamePhase::Endgame:
            PhaseEndgameHandle();
            break;
        case GamePhase::Waiting:
            PhaseWaitingHandle();
            break;
        case GamePhase::Home:
            PhaseHomeHandle();
            break;
        case GamePhase::Delay:
            PhaseDelayHandle();
            break;
        case GamePhase::Skip:
            PhaseSkipHandle();
            break;
    }
}

// Sets the phase itself because IsWin and LoseHandle call it directly, without ChangePhase.
// Clearing the result here keeps the last attempt's outcome from reaching the next Endgame.
void GameController::PhasePrepareHandle() {
    gamePhase = GamePhase::Prepare;
    gameResult = GameResult::Unknown;
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->ResetDrawField();
    StartNoti();
}

// Restarts the play clock on each entry, but reports the level as played only when it differs from
// the last one reported: losing level 4 and trying again sends one play event, while the time sent
// on a win runs from the latest try.
void GameController::PhasePlayingHandle() {
    timeStart = Engine::Time::CurrentTime();
    if (curLevel != curLevelFirstTime) {
        curLevelFirstTime = curLevel;
        SendLevelEvent(TrackingController::PLAY_LEVEL, false);
    }
    StopNoti();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetInteractable(false);
    Level* level = currentLevel.Get();
    if (level && shopData) {
        penIndex = DataManager::Get_PenIndex(*shopData);
        // A hint may have left its own material and a line scale of 1 on the level, so the hint is
        // stopped first and the chosen pen is then put back.
        level->StopHintNormal();
        ApplyPen(false);
    }
}

// Acts on gameResult, which the caller must have set. While it is still Unknown, only the
// reminders stop and the screens become interactable.
void GameController::PhaseEndgameHandle() {
    StopNoti();
    IPlayScreens* screens = IPlayScreens::Get();
    if (screens) screens->SetInteractable(true);
    if (gameResult == GameResult::Lose) {
        SendLevelEvent(TrackingController::FAIL_LEVEL, false);
        if (screens) {
            screens->OpenBlock({});
            screens->LoseGame();
        }
        if (Level* level = currentLevel.Get()) {
            level->SetLineMaterial(wrongMaterial, false);
            level->SetLineScale(1);
        }
        // A punch still running from an earlier loss is ended first, so that two tweens do not
        // move the camera at once.
        cameraTween.Kill();
        if (Engine::Transform* cam = cameraTransform.Get()) {
            Engine::Oscillation swing;
            swing.frequency = 10;
            cameraTween = Engine::Motion::PunchPosition(cam, {0.5f, 0, 0}, 0.3f, swing);
        }
        PlaySfx("Lose");
        if (auto* sound = Vantix::SoundManager::Instance()) sound->Vibrate(100);
    } else if (gameResult == GameResult::Win) {
        SendLevelEvent(TrackingController::WIN_LEVEL, true);
        if (screens) screens->WinGame();
        PlaySfx("Fantastic");
    }
}

// The pause between a winning stroke and the win screen. It blocks input while the effects play;
// IsWin schedules the call that lifts the block and enters Endgame.
void GameController::PhaseWaitingHandle() {
    StopNoti();
    PlaySfx("ChallengeWin");
    if (Core::SpecialEndgame* effect = specialEndgame.Get()) effect->Play();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
    if (Level* level = currentLevel.Get()) level->LevelHandleWhenWin();
}

void GameController::PhaseHomeHandle() {
    StopNoti();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetInteractable(true);
    if (Level* level = currentLevel.Get()) level->StopHintNormal();
}

void GameController::PhaseDelayHandle() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
}

// Blocks input, silences the hint and sparkle, then hands over to the eraser. Nothing is scheduled
// here to continue the skip, so without an eraser it stops at this point with the block still
// open.
void GameController::PhaseSkipHandle() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
    if (Level* level = currentLevel.Get()) level->StopHintNormal();
    StopDrawSparkle(false);
    if (Eraser* eraser = Eraser::Instance())
        eraser->PlayEffectForNormal();
    else
        Engine::Debug::LogWarning("GameController: the scene has no eraser; the skip cannot go on");
}

void GameController::FinishOneEdge() {
    if (Level* level = currentLevel.Get()) level->FinishOneLine();
}

void GameController::StartDrawLevel(Vector3 position) {
    if (Level* level = currentLevel.Get()) level->StartDrawLevel(position);
    // The sparkle is moved before it plays, so its first particles appear at the touch and not
    // where the last stroke ended.
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) {
        sparkle->transform()->SetPosition(position);
        sparkle->Play();
    }
}

void GameController::UpdateLevelPencil(Vector3 position) {
    if (Level* level = currentLevel.Get()) level->UpdatePencil(position);
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->transform()->SetPosition(position);
}

// Settles a finished stroke rather than just answering a question: it records win or loss, updates
// the count of losses and changes phase. The delay matters only for a win; a loss goes to Endgame
// at once.
void GameController::IsWin(float delay) {
    IPlayScreens* screens = IPlayScreens::Get();
    if (screens) screens->CloseBlock();
    Level* level = currentLevel.Get();
    if (!level) {
        // Left in Delay the draw field would take no touch again.
        Engine::Debug::LogWarning("GameController: a stroke ended with no level loaded; back to Prepare");
        PhasePrepareHandle();
        return;
    }
    if (level->IsWin()) {
        gameResult = GameResult::Win;
        // A win wipes the count that StartNoti and DoNoti compare with levelLoseLimited, so the
        // early booster highlight has to be earned by new losses.
        DataManager::Reset_CountLoseNormal();
        StopDrawSparkle(level->specialLevel);
        ChangePhase(GamePhase::Waiting);
        // The result is already Win by now, so when the delayed call enters Endgame it takes the
        // win branch.
        Invoke("IsWinWithDelay", delay, [this] { IsWinWithDelay(); });
    } else {
        gameResult = GameResult::Lose;
        StopDrawSparkle(false);
        DataManager::Plus_CountLoseNormal();
        ChangePhase(GamePhase::Endgame);
    }
}

void GameController::IsWinWithDelay() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->CloseBlock();
    ChangePhase(GamePhase::Endgame);
}

// Counts as a normal loss, but skips the win test. With no level loaded it only stops the sparkle,
// leaving the phase and the loss count alone.
void GameController::LoseImmediately() {
    StopDrawSparkle(false);
    if (!currentLevel) return;
    gameResult = GameResult::Lose;
    DataManager::Plus_CountLoseNormal();
    ChangePhase(GamePhase::Endgame);
}

void GameController::PlayPenNoti() {
    if (Level* level = currentLevel.Get()) level->PlayPenNoti();
}

void GameController::StopPenNoti() {
    if (Level* level = currentLevel.Get()) level->StopPenNoti();
}

// Old particles are cleared before the move and play starts after the object is shown, so nothing
// is left over from the previous position.
void GameController::StartHintEffect(Vector3 position) {
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Clear(true);
    if (Engine::Transform* t = hintTransform.Get()) {
        t->SetPosition(position);
        SetShown(t, true);
    }
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Play(true);
}

void GameController::UpdateHintEffect(Vector3 position) {
    if (Engine::Transform* t = hintTransform.Get()) t->SetPosition(position);
}

// Jumps the running effect to a new place without drawing a trail between the two. It does not
// show the object, so it relies on StartHintEffect having done so.
void GameController::RestartHintEffect(Vector3 position) {
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Clear(true);
    if (Engine::Transform* t = hintTransform.Get()) t->SetPosition(position);
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Play(true);
}

void GameController::StopHintEffect() {
    SetShown(hintTransform.Get(), false);
}

int GameController::GetLevelCollected() const {
    return levelData ? levelData->ListPosition(curLevel) : 0;
}

// Refused in Endgame, where the attempt is already decided. Prepare is entered first to reset the
// draw field and result; the hint material and scale set afterwards stay until the pen is applied
// again, as Playing does.
void GameController::PlayHint() {
    if (gamePhase == GamePhase::Endgame) return;
    ChangePhase(GamePhase::Prepare);
    StopDrawSparkle(false);
    if (Level* level = currentLevel.Get()) {
        level->SetLineMaterial(hintMaterial, false);
        level->SetLineScale(1);
        level->PlayHintNormal(kHintSpeed, kHintDelayPerSegment);
    }
}

// Highlights the booster at once for a player who has lost often enough, and otherwise leaves it
// to DoNoti after timeLimited. With levelLoseLimited at 3, a third loss lights it immediately,
// while two losses mean waiting.
void GameController::StartNoti() {
    if (DataManager::Get_CountLoseNormal() >= levelLoseLimited)
        if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetBoosterEffect(true);
    Invoke("DoNoti", timeLimited, [this] { DoNoti(); });
}

// Runs once the player has been idle for timeLimited. The hand points at the hint's start point
// only on levels below levelLimited; the booster is lit here for those StartNoti passed over.
void GameController::DoNoti() {
    Level* level = currentLevel.Get();
    if (level && curLevel < levelLimited) {
        Engine::Transform* hand = handNoti.Get();
        Core::Point* start = level->hintStartPoint.Get();
        if (hand && start) {
            hand->SetPosition(start->GetPosition());
            SetShown(hand, true);
        }
    }
    if (DataManager::Get_CountLoseNormal() < levelLoseLimited)
        if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetBoosterEffect(true);
}

void GameController::StopNoti() {
    // Hiding the hand is not enough: a call still pending would bring it back in the middle of a
    // stroke.
    CancelInvoke("DoNoti");
    SetShown(handNoti.Get(), false);
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetBoosterEffect(false);
}

// Undoes the look of a loss, where Endgame put the wrong material and a scale of 1 on the lines.
// It uses the cached penIndex, and an index outside the catalogue leaves the lines as they are.
void GameController::ResetLevelWhenLose() {
    Level* level = currentLevel.Get();
    if (!level) return;
    level->ResetLevel();
    if (!shopData) return;
    const auto& pens = shopData->pensInShop;
    if (penIndex < 0 || penIndex >= static_cast<int>(pens.size())) return;
    level->SetLineMaterial(pens[static_cast<size_t>(penIndex)].material, true);
    level->SetLineScale(pens[static_cast<size_t>(penIndex)].lineScale);
}

// Returns to Prepare and lifts the block that the losing Endgame opened. The level's lines are
// restored separately, by ResetLevelWhenLose.
void GameController::LoseHandle() {
    PhasePrepareHandle();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->CloseBlock();
}

void GameController::ResetLevelWhenHome() {
    if (Level* level = currentLevel.Get()) level->ResetLevel();
    StopDrawSparkle(true);
}

void GameController::WinConfetti() {
    if (Engine::ParticleSystem* p = confetti.Get()) p->Play(true);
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

// Only advances and saves the number; the level on screen stays. WinHandle builds from curLevel
// without raising it, so this must run first or the same level is built again.
void GameController::NextLevel() {
    ++curLevel;
    DataManager::Set_CurrentLevel(curLevel);
}

void GameController::WinHandle() {
    GenerateNextLevel();
    ChangePhase(GamePhase::Prepare);
}

// Replaces the level with the one for curLevel. The old one is dropped before the lookup, so a
// number with no template leaves no level at all, which is why the other methods test
// currentLevel. The pen comes from the cached penIndex, which callers refresh beforehand, while
// the background index is read again here.
void GameController::BuildLevelCore() {
    if (Level* old = currentLevel.Get()) Engine::Object::Destroy(old->gameObject());
    currentLevel = nullptr;
    const Engine::Template* level = levelData ? levelData->GetLevel(curLevel) : nullptr;
    if (!level) return;
    // Into this scene whatever runs the build (the wipe's eraser lives across loads).
    Engine::World::SceneContext context(gameObject()->scene());
    Engine::GameObject* go = Engine::Instantiate(level);
    currentLevel = go ? go->GetComponent<Level>() : nullptr;
    // Covers both a failed instantiation and a template whose root has no Level component.
    if (!currentLevel) {
        Engine::Debug::LogError(Engine::Format("GameController: level {0} built no level", curLevel));
        return;
    }
    if (!shopData) return;
    ApplyPen(true);
    bgIndex = DataManager::Get_BGIndex(*shopData);
    ApplyBackgroundColor();
}

// Does nothing without a level or catalogue, or when penIndex lies outside the list. Callers pass
// false for withSparkle when the sparkle's colour should be left as it is.
void GameController::ApplyPen(bool withSparkle) {
    Level* level = currentLevel.Get();
    if (!level || !shopData) return;
    const auto& pens = shopData->pensInShop;
    if (penIndex < 0 || penIndex >= static_cast<int>(pens.size())) return;
    const auto& pen = pens[static_cast<size_t>(penIndex)];
    level->SetPencil(pen.sprite);
    level->SetLineMaterial(pen.material, true);
    if (withSparkle) SetColorDrawSparkle(pen.dotColor);
    level->SetLineScale(pen.lineScale);
}

void GameController::ApplyBackgroundColor() {
    Level* level = currentLevel.Get();
    if (!level || !shopData) return;
    const auto& bgs = shopData->bgsInShop;
    if (bgIndex < 0 || bgIndex >= static_cast<int>(bgs.size())) return;
    level->SetLevelColor(bgs[static_cast<size_t>(bgIndex)].color);
}

void GameController::GenerateCurrentLevel() {
    curLevel = DataManager::Get_CurrentLevel();
    BuildLevelCore();
}

void GameController::GenerateNextLevel() {
    DataManager::CheckToShowInter();
    StopHintEffect();
    if (shopData) penIndex = DataManager::Get_PenIndex(*shopData);
    BuildLevelCore();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetupGameplay(curLevel);
}

// Jumps to a given level and saves it as the current one. Reminders are stopped first and started
// again at the end, so the idle time counts from the new level and a hand placed for the old one
// disappears.
void GameController::GenerateLevel(int level) {
    StopNoti();
    curLevel = level;
    DataManager::Set_CurrentLevel(curLevel);
    StopHintEffect();
    if (shopData) penIndex = DataManager::Get_PenIndex(*shopData);
    BuildLevelCore();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->SetupGameplay(curLevel);
    StartNoti();
}

void GameController::FadeLevel() {
    if (Level* level = currentLevel.Get()) level->FadeLevel();
}

// Moves and scales the level together over kZoomTime, replacing any zoom still running so that a
// quick reversal does not leave two sequences pulling on one transform.
void GameController::Zoom(Vector3 position, float scale, bool out) {
    Level* level = currentLevel.Get();
    if (!level) return;
    namespace Motion = Engine::Motion;
    levelSeq.Kill();
    levelSeq = Motion::NewSequence(this);
    // The sequence itself runs linearly, so the InBack ease on each part is not bent a second
    // time.
    levelSeq.Ease(Engine::Ease::Linear);
    Engine::Transform* t = level->transform();
    levelSeq.Append(Motion::Move(t, position, kZoomTime).Ease(Engine::Ease::InBack));
    levelSeq.Join(Motion::Scale(t, scale, kZoomTime).Ease(Engine::Ease::InBack));
    // The level animates its outline itself and may return no tween; the sequence then holds just
    // the move and the scale.
    Engine::TweenId outline = out ? level->LevelZoomOut(kZoomTime) : level->LevelZoomIn(kZoomTime);
    if (outline) levelSeq.Join(Motion::Handle(outline));
}

void GameController::LevelZoomOut() {
    Zoom(kHomePosition, kHomeScale, true);
}

void GameController::LevelZoomIn() {
    Zoom({0, 0, 0}, 1.0f, false);
}

void GameController::InstatiateBackgroundEffect(int index) {
    if (!shopData) return;
    const auto& bgs = shopData->bgsInShop;
    if (index < 0 || index >= static_cast<int>(bgs.size())) {
        Engine::Debug::LogWarning(
            Engine::Format("GameController: background {0} is not in the catalogue; effects kept", index));
        return;
    }
    const auto& item = bgs[static_cast<size_t>(index)];
    // Rebuilds only when one of the two effects differs, so choosing a background with the same
    // effects leaves them running. The effectsApplied_ flag lets the first call through whatever
    // the remembered names hold.
    if (effectsApplied_ && item.bgEffect == appliedEffect_ && item.specialEndgame == appliedEndgame_) return;
    effectsApplied_ = true;
    appliedEffect_ = item.bgEffect;
    appliedEndgame_ = item.specialEndgame;

    Engine::World::SceneContext context(gameObject()->scene());
    Engine::Transform* parent = bgEffectContent.Get();
    // The old effect goes even if the new item names none, so a background without an effect does
    // not keep the previous one's.
    if (Engine::GameObject* old = bgEffect.Get()) Engine::Object::Destroy(old);
    bgEffect = nullptr;
    if (!item.bgEffect.empty())
        if (const Engine::Template* t = Engine::Resources::LoadTemplate(item.bgEffect))
            bgEffect = Engine::Instantiate(t, parent);
    if (Core::SpecialEndgame* old = specialEndgame.Get()) Engine::Object::Destroy(old->gameObject());
    specialEndgame = nullptr;
    if (!item.specialEndgame.empty())
        if (const Engine::Template* t = Engine::Resources::LoadTemplate(item.specialEndgame))
            if (Engine::GameObject* go = Engine::Instantiate(t, parent))
                specialEndgame = go->GetComponentInChildren<Core::SpecialEndgame>(true);
}

void GameController::SetColorDrawSparkle(Engine::Color color) {
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->SetColorParticles(color);
}

void GameController::StopDrawSparkle(bool immediately) {
    Core::DrawSparkle* sparkle = drawSparkle.Get();
    if (!sparkle) return;
    if (immediately)
        sparkle->StopImmediately();
    else
        sparkle->Stop();
}

int GameController::AllLevel() const {
    return levelData ? levelData->LevelCount() : 0;
}

// Clears the attempt and starts over on the same level object. The hint is stopped before the
// lines are reset, and entering Prepare resets the draw field and arms the reminders.
void GameController::ResetLevel() {
    if (Level* level = currentLevel.Get()) {
        level->StopHintNormal();
        level->ResetLevel();
    }
    StopDrawSparkle(true);
    ChangePhase(GamePhase::Prepare);
}

// Recolours the sparkle in any phase, but changes the level's pencil and lines only during
// Playing. In other phases the level can wait, since entering Playing reads the pen index again
// and applies it.
void GameController::UpdatePenInGame() {
    if (!shopData) return;
    penIndex = DataManager::Get_PenIndex(*shopData);
    const auto& pens = shopData->pensInShop;
    if (penIndex < 0 || penIndex >= static_cast<int>(pens.size())) return;
    SetColorDrawSparkle(pens[static_cast<size_t>(penIndex)].dotColor);
    Level* level = currentLevel.Get();
    if (!level || gamePhase != GamePhase::Playing) return;
    level->StopHintNormal();
    ApplyPen(false);
}

void GameController::UpdateBackgroundIngame() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->ResetBackground();
    ResetLevelColor();
}

void GameController::ResetLevelColor() {
    if (!currentLevel || !shopData) return;
    bgIndex = DataManager::Get_BGIndex(*shopData);
    ApplyBackgroundColor();
}

// The level index counts from 0 and is reported from 1, so curLevel 0 is sent as level 1. The play
// time is measured from the last entry into Playing, so it means something only after that phase
// has run.
void GameController::SendLevelEvent(const char* name, bool withTime) {
    std::vector<Tavoro::MParameter> parameters{{"mode", "classic"}, {"level", curLevel + 1}};
    if (withTime) parameters.emplace_back("time_play", Engine::Time::CurrentTime() - timeStart);
    Tavoro::TrackingManager::AnalyticsEventWithParameter(name, parameters);
}

}  // namespace Ostrel::Manager
