/*
 * Drives one play mode through its phases: ChangePhase stores the new phase and runs its entry
 * action, and a finished stroke comes back in through IsWin or LoseImmediately. A win passes
 * through Waiting and a delayed call before Endgame, while a loss enters Endgame directly.
 * gameResult has to be set before Endgame is entered, because that entry action branches on it.
 * Levels are built from curLevel, which callers set beforehand. Screens, the level and scene
 * objects are looked up at each use, and a null one is skipped.
 */
#include "gameplay/controllers/PlayController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "framework/messages/ThePostman.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/TrackingController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/domains/DrawSparkle.h"
#include "gameplay/effects/Eraser.h"
#include "gameplay/effects/SpecialEndgame.h"
#include "gameplay/interfaces/IPlayHud.h"
#include "gameplay/interfaces/IPlayScreens.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"
#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Manager {
namespace {

using Core::IPlayScreens;
using Core::Level;
using Engine::Vector3;
using OEnum::GamePhase;
using OEnum::GameResult;

constexpr const char* kUpdatePen = "Update Pen Ingame";
constexpr const char* kUpdateBackground = "Update Background Ingame";

void PlaySfx(const char* name) {
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlaySFX(name);
}

void SetShown(Engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

}  // namespace

// The calls queued with Invoke capture `this`, so none may stay pending once the controller is
// gone.
void PlayController::OnDestroy() {
    CancelInvoke();
    cameraTween.Kill();
}

const char* PlayController::ControllerName() const {
    return Mode() == OEnum::GameMode::Challenge ? "ChallengeController" : "GameController";
}

Core::IPlayHud* PlayController::Hud() const {
    IPlayScreens* screens = IPlayScreens::Get();
    return screens ? screens->Hud(Mode()) : nullptr;
}

// The result points into the catalogue's own list, so it is good only while shopData lives and
// that list is unchanged. With 4 pens, indices 0 to 3 give a pen; -1 and 4 give null.
const OStruct::PenInShopStruct* PlayController::CurrentPen() const {
    if (!shopData) return nullptr;
    const auto& pens = shopData->pensInShop;
    if (penIndex < 0 || penIndex >= static_cast<int>(pens.size())) return nullptr;
    return &pens[static_cast<size_t>(penIndex)];
}

// A mode's registration replaces the other mode's: only one play scene is loaded at a time.
void PlayController::RegisterMessages() {
    // The lambdas call virtual methods, so the running mode's own override answers each message.
    Vantix::GlobalHandle::ThePostman::Register(
        kUpdatePen, [this] { UpdatePenInGame(); }, this);
    Vantix::GlobalHandle::ThePostman::Register(
        kUpdateBackground, [this] { UpdateBackgroundIngame(); }, this);
}

Level* PlayController::GetCurrentLevel() const {
    return currentLevel.Get();
}

// The phase is stored before its entry action runs, so code called from that action already reads
// the new phase. Transitions are not checked: any phase may follow any other, and entering the
// same phase twice runs its action twice.
void PlayController::ChangePhase(GamePhase newPhase) {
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

// Sets the phase itself because LoseHandle and IsWin call it directly, without ChangePhase. It
// clears the last result and restarts the idle help, but builds no level.
void PlayController::PhasePrepareHandle() {
    gamePhase = GamePhase::Prepare;
    gameResult = GameResult::Unknown;
    if (Core::IPlayHud* hud = Hud()) hud->ResetDrawField();
    StartNoti();
}

void PlayController::PhasePlayingHandle() {
    // Restarts at each entry into Playing, so the time sent with a win covers the winning attempt
    // alone, not the earlier ones.
    timeStart = Engine::Time::CurrentTime();
    // Reports a level once for a run of attempts: retrying level 4 after a loss finds the two
    // values equal and sends nothing, while moving on to level 5 sends the event again.
    if (curLevel != curLevelFirstTime) {
        curLevelFirstTime = curLevel;
        SendLevelEvent(TrackingController::PLAY_LEVEL, false);
    }
    StopNoti();
    // PhaseEndgameHandle switches this back on.
    SetHudInteractable(false);
    Level* level = currentLevel.Get();
    if (level && shopData) {
        // The pen is read from storage again, so a choice made since the level was built counts
        // for this stroke. The sparkle keeps its colour here, as ApplyPen gets false.
        penIndex = DataManager::Get_PenIndex(*shopData);
        StopLevelHint(*level);
        ApplyPen(false);
    }
}

// The stretch between a winning stroke and the end phase. The block opened here stays until
// IsWinWithDelay closes it.
void PlayController::PhaseWaitingHandle() {
    StopNoti();
    PlaySfx("ChallengeWin");
    if (Core::SpecialEndgame* effect = specialEndgame.Get()) effect->Play();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
    if (Level* level = currentLevel.Get()) ShowWin(*level);
}

// The hint and the sparkle are stopped before the wipe begins, so neither runs on beneath it. From
// there PlayWipe carries the skip.
void PlayController::PhaseSkipHandle() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
    if (Level* level = currentLevel.Get()) StopLevelHint(*level);
    StopDrawSparkle(false);
    if (Eraser* eraser = Eraser::Instance())
        PlayWipe(*eraser);
    else
        Engine::Debug::LogWarning(
            Engine::Format("{0}: the scene has no eraser; the skip cannot go on", ControllerName()));
}

void PlayController::PhaseDelayHandle() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
}

void PlayController::PunchCamera() {
    // Ends an earlier punch first, so that two punches don't move the camera at once.
    cameraTween.Kill();
    if (Engine::Transform* cam = cameraTransform.Get()) {
        Engine::Oscillation swing;
        swing.frequency = 10;
        cameraTween = Engine::Motion::PunchPosition(cam, {0.5f, 0, 0}, 0.3f, swing);
    }
}

void PlayController::FinishOneEdge() {
    if (Level* level = currentLevel.Get()) level->FinishOneLine();
}

void PlayController::StartDrawLevel(Vector3 position) {
    if (Level* level = currentLevel.Get()) level->StartDrawLevel(position);
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) {
        // Moved before Play, so the first particles appear at the new stroke and not where the
        // last one ended.
        sparkle->transform()->SetPosition(position);
        sparkle->Play();
    }
}

void PlayController::UpdateLevelPencil(Vector3 position) {
    if (Level* level = currentLevel.Get()) level->UpdatePencil(position);
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->transform()->SetPosition(position);
}

// Runs from the delayed call queued in IsWin. gameResult is still Win at this point, which is what
// sends PhaseEndgameHandle down its win branch.
void PlayController::IsWinWithDelay() {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->CloseBlock();
    ChangePhase(GamePhase::Endgame);
}

void PlayController::ReadStoredSkins() {
    penIndex = shopData ? DataManager::Get_PenIndex(*shopData) : DataManager::Get_PenIndex();
    bgIndex = shopData ? DataManager::Get_BGIndex(*shopData) : DataManager::Get_BGIndex();
    // No level has been reported yet; -1 differs even from level 0, so the first entry into
    // Playing sends its event.
    curLevelFirstTime = -1;
}

// Decides a finished stroke. With a delay of 0.5, a win enters Waiting now and Endgame half a
// second later; a loss ignores the delay. The block is closed first because the phases entered
// below open it again where they need it.
void PlayController::IsWin(float delay) {
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->CloseBlock();
    Level* level = currentLevel.Get();
    if (!level) {
        // Left in Delay the draw field would take no touch again.
        Engine::Debug::LogWarning(
            Engine::Format("{0}: a stroke ended with no level loaded; back to Prepare", ControllerName()));
        PhasePrepareHandle();
        return;
    }
    if (level->IsWin()) {
        gameResult = GameResult::Win;
        // Cleared before the next Prepare, where StartNoti reads the count to decide whether the
        // booster effect shows without a wait.
        ResetLoseCount();
        StopDrawSparkle(StopsSparkleAtOnceOnWin(*level));
        ChangePhase(GamePhase::Waiting);
        Invoke("IsWinWithDelay", delay, [this] { IsWinWithDelay(); });
    } else {
        gameResult = GameResult::Lose;
        StopDrawSparkle(false);
        // Counted before the end phase, so the StartNoti that follows the loss already sees this
        // one.
        AddLose();
        OnStrokeLost(*level);
        ChangePhase(GamePhase::Endgame);
    }
}

// A loss leaves the screen blocked until LoseHandle closes the block; a win opens none. With the
// result still Unknown, only the idle help is stopped and the play screen switched back on.
void PlayController::PhaseEndgameHandle() {
    StopNoti();
    Core::IPlayHud* hud = Hud();
    SetHudInteractable(true);
    if (gameResult == GameResult::Lose) {
        SendLevelEvent(TrackingController::FAIL_LEVEL, false);
        if (IPlayScreens* screens = IPlayScreens::Get()) screens->OpenBlock({});
        if (hud) hud->LoseGame();
        if (Level* level = currentLevel.Get()) {
            ShowLoss(*level);
            level->SetLineScale(1);
        }
        PunchCamera();
        PlaySfx("Lose");
        if (auto* sound = Vantix::SoundManager::Instance()) sound->Vibrate(100);
    } else if (gameResult == GameResult::Win) {
        SendLevelEvent(TrackingController::WIN_LEVEL, true);
        if (hud) hud->WinGame();
        PlaySfx("Fantastic");
    }
}

// Loses without asking the level whether edges are left. OnStrokeLost is not called on this path.
// With no level loaded only the sparkle stops: no loss is counted and the phase stays as it is.
void PlayController::LoseImmediately() {
    StopDrawSparkle(false);
    if (!currentLevel) return;
    gameResult = GameResult::Lose;
    AddLose();
    ChangePhase(GamePhase::Endgame);
}

void PlayController::PlayPenNoti() {
    if (Level* level = currentLevel.Get()) level->PlayPenNoti();
}

void PlayController::StopPenNoti() {
    if (Level* level = currentLevel.Get()) level->StopPenNoti();
}

void PlayController::StartHintEffect(Vector3 position) {
    // Old particles are cleared before the marker moves, so none remain from its previous place.
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Clear(true);
    if (Engine::Transform* t = hintTransform.Get()) {
        t->SetPosition(position);
        SetShown(t, true);
    }
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Play(true);
}

void PlayController::UpdateHintEffect(Vector3 position) {
    if (Engine::Transform* t = hintTransform.Get()) t->SetPosition(position);
}

// Clears and replays as StartHintEffect does, but leaves the marker shown or hidden as it was.
void PlayController::RestartHintEffect(Vector3 position) {
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Clear(true);
    if (Engine::Transform* t = hintTransform.Get()) t->SetPosition(position);
    if (Engine::ParticleSystem* p = hintParticle.Get()) p->Play(true);
}

void PlayController::StopHintEffect() {
    SetShown(hintTransform.Get(), false);
}

// The booster effect has two timings. With the default limit of 3, three stored losses show it at
// once, while two leave it to DoNoti after the default 5 seconds. This queues a new call without
// cancelling an earlier one; StopNoti does that.
void PlayController::StartNoti() {
    if (LoseCount() >= levelLoseLimited)
        if (Core::IPlayHud* hud = Hud()) hud->SetBoosterEffect(true);
    Invoke("DoNoti", timeLimited, [this] { DoNoti(); });
}

void PlayController::DoNoti() {
    Level* level = currentLevel.Get();
    // The hand helps on early levels only: with the default limit of 3, curLevel 0, 1 and 2
    // qualify. The level is read when the timer fires, so it is the one then on screen.
    if (level && curLevel < levelLimited) {
        Engine::Transform* hand = handNoti.Get();
        Core::Point* start = level->hintStartPoint.Get();
        if (hand && start) {
            hand->SetPosition(start->GetPosition());
            SetShown(hand, true);
        }
    }
    if (LoseCount() < levelLoseLimited)
        if (Core::IPlayHud* hud = Hud()) hud->SetBoosterEffect(true);
}

void PlayController::StopNoti() {
    // Cancelled by name, so a pending IsWinWithDelay is left to run. Cancelling also keeps the
    // hand and the booster effect, hidden below, from coming back later.
    CancelInvoke("DoNoti");
    SetShown(handNoti.Get(), false);
    if (Core::IPlayHud* hud = Hud()) hud->SetBoosterEffect(false);
}

// Ends the loss by returning to Prepare with the same level object, then closes the block
// PhaseEndgameHandle opened.
void PlayController::LoseHandle() {
    PhasePrepareHandle();
    if (IPlayScreens* screens = IPlayScreens::Get()) screens->CloseBlock();
}

void PlayController::WinConfetti() {
    if (Engine::ParticleSystem* p = confetti.Get()) p->Play(true);
}

// Advances and stores the number but builds nothing; GenerateNextLevel then builds whatever
// curLevel names, so this call has to come first.
void PlayController::NextLevel() {
    ++curLevel;
    StoreLevel(curLevel);
}

// Does not advance the level itself: unless NextLevel has run before, the same level is built
// again.
void PlayController::WinHandle() {
    GenerateNextLevel();
    ChangePhase(GamePhase::Prepare);
}

void PlayController::BuildLevelCore() {
    if (Level* old = currentLevel.Get()) Engine::Object::Destroy(old->gameObject());
    // Cleared before the lookup, so a number with no entry in the list leaves no current level
    // instead of one being destroyed.
    currentLevel = nullptr;
    const Engine::Template* level = levelData ? levelData->GetLevel(curLevel) : nullptr;
    if (!level) return;
    // Into this scene whatever runs the build (the wipe's eraser lives across loads).
    Engine::World::SceneContext context(gameObject()->scene());
    Engine::GameObject* go = Engine::Instantiate(level);
    currentLevel = go ? go->GetComponent<Level>() : nullptr;
    if (!currentLevel) {
        Engine::Debug::LogError(Engine::Format("{0}: level {1} built no level", ControllerName(), curLevel));
        return;
    }
    currentLevel->BeginOpening();
    if (!shopData) return;
    // penIndex is not read from storage here, unlike bgIndex below. GenerateNextLevel and
    // GenerateLevel refresh it before building, and GenerateCurrentLevel uses the value already
    // held.
    ApplyPen(true);
    bgIndex = DataManager::Get_BGIndex(*shopData);
    ApplyBackgroundColor();
}

void PlayController::ApplyBackgroundColor() {
    Level* level = currentLevel.Get();
    if (!level || !shopData) return;
    const auto& bgs = shopData->bgsInShop;
    // An index outside the catalogue leaves the level's colour as it is.
    if (bgIndex < 0 || bgIndex >= static_cast<int>(bgs.size())) return;
    level->SetLevelColor(bgs[static_cast<size_t>(bgIndex)].color);
}

// Takes the number from the mode's storage. Unlike the two builders below, it leaves the play
// screen alone.
void PlayController::GenerateCurrentLevel() {
    curLevel = StoredLevel();
    BuildLevelCore();
}

void PlayController::GenerateNextLevel() {
    DataManager::CheckToShowInter();
    StopHintEffect();
    if (shopData) penIndex = DataManager::Get_PenIndex(*shopData);
    BuildLevelCore();
    if (Core::IPlayHud* hud = Hud()) hud->Setup(curLevel);
}

// Jumps to a given level and stores it as the current one. The idle help is stopped first and
// started last, so its wait begins afresh for the new level; the phase is not changed.
void PlayController::GenerateLevel(int level) {
    StopNoti();
    curLevel = level;
    StoreLevel(curLevel);
    StopHintEffect();
    if (shopData) penIndex = DataManager::Get_PenIndex(*shopData);
    BuildLevelCore();
    if (Core::IPlayHud* hud = Hud()) hud->Setup(curLevel);
    StartNoti();
}

void PlayController::FadeLevel() {
    if (Level* level = currentLevel.Get()) level->FadeLevel();
}

void PlayController::InstatiateBackgroundEffect(int index) {
    if (!shopData) return;
    const auto& bgs = shopData->bgsInShop;
    if (index < 0 || index >= static_cast<int>(bgs.size())) {
        Engine::Debug::LogWarning(Engine::Format("{0}: background {1} is not in the catalogue; effects kept",
                                                 ControllerName(), index));
        return;
    }
    const auto& item = bgs[static_cast<size_t>(index)];
    // Compares template names, not indices: two backgrounds naming the same pair keep the running
    // effects without a rebuild. The flag lets the first call through, when the remembered names
    // do not yet describe an applied background.
    if (effectsApplied_ && item.bgEffect == appliedEffect_ && item.specialEndgame == appliedEndgame_) return;
    effectsApplied_ = true;
    appliedEffect_ = item.bgEffect;
    appliedEndgame_ = item.specialEndgame;

    Engine::World::SceneContext context(gameObject()->scene());
    Engine::Transform* parent = bgEffectContent.Get();
    if (Engine::GameObject* old = bgEffect.Get()) Engine::Object::Destroy(old);
    // Cleared even when the new background names no effect, so choosing such a background removes
    // the old one.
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

void PlayController::SetColorDrawSparkle(Engine::Color color) {
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->SetColorParticles(color);
}

void PlayController::StopDrawSparkle(bool immediately) {
    Core::DrawSparkle* sparkle = drawSparkle.Get();
    if (!sparkle) return;
    if (immediately)
        sparkle->StopImmediately();
    else
        sparkle->Stop();
}

// Returns a copy, empty when no level is loaded; it does not follow later changes to the level's
// list.
std::vector<Engine::Ref<Core::Point>> PlayController::GetAllPointsInCurLevel() const {
    if (Level* level = currentLevel.Get()) return level->listPoints;
    return {};
}

void PlayController::ResetLevelColor() {
    if (!currentLevel || !shopData) return;
    // Read from storage again, so a background chosen since the build is the one applied.
    bgIndex = DataManager::Get_BGIndex(*shopData);
    ApplyBackgroundColor();
}

void PlayController::SendLevelEvent(const char* name, bool withTime) {
    // Levels count from 0 inside the game and from 1 in the event: curLevel 0 is sent as 1.
    std::vector<Tavoro::MParameter> parameters{
        {"mode", Mode() == OEnum::GameMode::Challenge ? "challenge" : "classic"}, {"level", curLevel + 1}};
    if (withTime) parameters.emplace_back("time_play", Engine::Time::CurrentTime() - timeStart);
    Tavoro::TrackingManager::AnalyticsEventWithParameter(name, parameters);
}

}  // namespace Ostrel::Manager
