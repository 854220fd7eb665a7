/*
 * Plays the tutorial level: StartScene opens the screens and starts the level, then strokes arrive
 * through StartDrawLevel, UpdatePencil and FinishOneEdge. IsWin or LoseImmediately ends a stroke
 * and sets gameResult before entering Endgame, whose entry action branches on it. A loss punches
 * the camera, after which LoseHandle resets the level and goes back to Prepare. A win is handed to
 * the level and the screens, with no further phase change here.
 */
#include "gameplay/controllers/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/singletons/SceneInstance.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/domains/DrawSparkle.h"
#include "gameplay/interfaces/ITutorialScreens.h"
#include "gameplay/level/TutorialLevel.h"

namespace Ostrel::Manager {
namespace {

using Core::ITutorialScreens;
using OEnum::GamePhase;
using OEnum::GameResult;

constexpr float kStartDelay = 0.2f;
constexpr float kPunchTime = 0.2f;
constexpr float kPunchFrequency = 10.0f;
const Engine::Vector3 kPunchStrength{0.5f, 0, 0};

void PlaySfx(const char* name) {
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) sound->PlaySFX(name);
}

}  // namespace

TutorialController* TutorialController::Instance() {
    return SceneInstance<TutorialController>::Get();
}

// Claimed in Awake, so Instance() can answer by the time Start runs.
void TutorialController::Awake() {
    SceneInstance<TutorialController>::Claim(this);
}

void TutorialController::Start() {
    StartCoroutine(StartScene());
}

Engine::Routine TutorialController::StartScene() {
    co_await Engine::WaitForSeconds{kStartDelay};
    if (ITutorialScreens* screens = ITutorialScreens::Get()) {
        screens->OpenBlock(sceneCamera);
        screens->CloseBlock();
        screens->OpenTutorial(sceneCamera);
        screens->OpenBackground(sceneCamera);
    }
    SetColorDrawSparkle(sparkleColor);
    if (Core::TutorialLevel* level = tutorialLevel.Get()) level->StartDrawLevel();
    // The cover goes last, so the screens and the level are set up behind it.
    if (Engine::GameObject* cover = fakeLoading.Get()) cover->SetActive(false);
}

// Phases without a case, such as Waiting or Home, are stored but run no action.
void TutorialController::ChangePhase(GamePhase newPhase) {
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
        case GamePhase::Delay:
            PhaseDelayHandle();
            break;
        default:
            break;
    }
}

// Restarts the level as well as the draw field, so entering Prepare drops the progress of the last
// stroke.
void TutorialController::PhasePrepareHandle() {
    gameResult = GameResult::Unknown;
    if (ITutorialScreens* screens = ITutorialScreens::Get()) screens->ResetDrawField();
    if (Core::TutorialLevel* level = tutorialLevel.Get()) level->RestartLevel();
}

void TutorialController::PhasePlayingHandle() {
    Core::TutorialLevel* level = tutorialLevel.Get();
    if (!level) return;
    // Puts the normal line material back at each stroke, since a loss leaves the wrong one on the
    // level.
    level->SetLineMaterial(lineMaterial);
    level->StopHint();
}

void TutorialController::PhaseDelayHandle() {
    if (ITutorialScreens* screens = ITutorialScreens::Get()) screens->OpenBlock(sceneCamera);
}

// A loss keeps the screen blocked through the punch, until LoseHandle closes the block. A result
// still Unknown does nothing.
void TutorialController::PhaseEndgameHandle() {
    Core::TutorialLevel* level = tutorialLevel.Get();
    ITutorialScreens* screens = ITutorialScreens::Get();
    if (gameResult == GameResult::Lose) {
        if (screens) screens->OpenBlock(sceneCamera);
        if (level) level->SetLineMaterial(wrongMaterial);
        if (cameraTween.IsAlive()) cameraTween.Kill();
        // The callback holds a Ref instead of `this`, because the controller may be destroyed
        // before the tween completes; Get() then gives null and the reset is skipped.
        Engine::Ref<TutorialController> self = this;
        if (Engine::Transform* camera = mainCamera.Get()) {
            Engine::Oscillation punch;
            punch.frequency = kPunchFrequency;
            cameraTween =
                Engine::Motion::PunchPosition(camera, kPunchStrength, kPunchTime, punch).OnComplete([self] {
                    if (TutorialController* controller = self.Get()) controller->LoseHandle();
                });
        } else {
            // With no camera there is no tween to call LoseHandle on completion, so it runs now;
            // otherwise the phase would stay in Endgame with the block open.
            LoseHandle();
        }
        PlaySfx("Lose");
    } else if (gameResult == GameResult::Win) {
        if (level) level->LevelHandleWhenWin();
        if (screens) screens->WinGame();
        PlaySfx("Fantastic");
        if (Engine::ParticleSystem* effect = tutorialBgEndgameEffect.Get()) effect->Play(true);
    }
}

// Points to the level's own list, not a copy, so it must not be kept beyond the level's life. Null
// means there is no level, which differs from an empty list.
const std::vector<Engine::Ref<Core::Point>>* TutorialController::GetAllPointsInCurLevel() const {
    Core::TutorialLevel* level = tutorialLevel.Get();
    return level ? &level->listPoints : nullptr;
}

void TutorialController::StartDrawLevel(Engine::Vector3 position) {
    Core::TutorialLevel* level = tutorialLevel.Get();
    // Without a level the sparkle does not start either.
    if (!level) return;
    level->StartDraw(position);
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) {
        sparkle->UpdateTransform(position);
        sparkle->Play();
    }
}

void TutorialController::UpdatePencil(Engine::Vector3 position) {
    Core::TutorialLevel* level = tutorialLevel.Get();
    if (!level) return;
    level->UpdatePencil(position);
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->UpdateTransform(position);
}

void TutorialController::FinishOneEdge() {
    if (Core::TutorialLevel* level = tutorialLevel.Get()) level->FinishOneLine();
}

// The block is closed even when there is no level, and in that case the phase and result stay as
// they were. Otherwise the level's answer picks the result, and a loss opens the block again in
// Endgame.
void TutorialController::IsWin() {
    if (ITutorialScreens* screens = ITutorialScreens::Get()) screens->CloseBlock();
    Core::TutorialLevel* level = tutorialLevel.Get();
    if (!level) return;
    gameResult = level->IsWin() ? GameResult::Win : GameResult::Lose;
    // Stops at once for a win and a loss alike, whereas LoseImmediately uses the sparkle's
    // ordinary stop.
    StopDrawSparkle(true);
    ChangePhase(GamePhase::Endgame);
}

void TutorialController::LoseImmediately() {
    if (!tutorialLevel) return;
    gameResult = GameResult::Lose;
    StopDrawSparkle(false);
    ChangePhase(GamePhase::Endgame);
}

// Runs when the punch completes, or directly when there is no camera. The level, its line material
// and the draw field are reset first and the block closed last, so it stays up until everything is
// ready for a new stroke.
void TutorialController::LoseHandle() {
    if (Core::TutorialLevel* level = tutorialLevel.Get()) {
        level->ResetLevel();
        level->SetLineMaterial(lineMaterial);
    }
    ChangePhase(GamePhase::Prepare);
    if (ITutorialScreens* screens = ITutorialScreens::Get()) screens->CloseBlock();
}

void TutorialController::PlayPenNoti() {
    if (Core::TutorialLevel* level = tutorialLevel.Get()) level->PlayPenNoti();
}

void TutorialController::StopPenNoti() {
    if (Core::TutorialLevel* level = tutorialLevel.Get()) level->StopPenNoti();
}

void TutorialController::WinConfetti() {
    if (Engine::ParticleSystem* particles = confetti.Get()) particles->Play(true);
}

void TutorialController::SetColorDrawSparkle(Engine::Color color) {
    if (Core::DrawSparkle* sparkle = drawSparkle.Get()) sparkle->SetColorParticles(color);
}

void TutorialController::StopDrawSparkle(bool immediately) {
    Core::DrawSparkle* sparkle = drawSparkle.Get();
    if (!sparkle) return;
    if (immediately)
        sparkle->StopImmediately();
    else
        sparkle->Stop();
}

}  // namespace Ostrel::Manager
