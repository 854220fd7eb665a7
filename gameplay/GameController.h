#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Vector3.h"
#include "engine/tween/Motion.h"
#include "gameplay/IDrawController.h"
#include "gameplay/ILevelHost.h"
#include "gameplay/IWipeTarget.h"
#include "gameplay/OEnum.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Routine;
class Transform;
}  // namespace Engine

namespace Ostrel::Data {
class ItemShopData;
class LevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::Core {
class DrawSparkle;
class Level;
class SpecialEndgame;
}  // namespace Ostrel::Core

namespace Ostrel::Manager {

// Runs the classic mode in the classic scene: the phase and outcome of the current level, the
// level object dressed with the chosen pen and background, the win and loss feedback, the level
// analytics, the idle help, hints, skips and the home view. Scene values are set by the scene
// builder before the component wakes and never written here.
class GameController : public Engine::Behaviour,
                       public Core::IDrawController,
                       public Core::ILevelHost,
                       public Core::IWipeTarget {
public:
    static GameController* Instance();

    // Scene values.
    Engine::Ref<Engine::Camera> sceneCamera;
    Engine::Ref<Engine::ParticleSystem> confetti;
    Engine::Ref<Engine::Transform> cameraTransform;
    // Run state.
    OEnum::GamePhase gamePhase = OEnum::GamePhase::Prepare;
    OEnum::GameResult gameResult = OEnum::GameResult::Unknown;
    // Scene values.
    std::shared_ptr<Engine::Material> wrongMaterial;
    std::shared_ptr<Engine::Material> hintMaterial;
    std::shared_ptr<const Data::LevelSO> levelData;
    std::shared_ptr<const Data::ItemShopData> shopData;
    Engine::Ref<Engine::Transform> handNoti;
    Engine::Ref<Engine::Transform> hintTransform;
    Engine::Ref<Engine::ParticleSystem> hintParticle;
    float timeLimited = 5.0f;
    int levelLimited = 3;
    int levelLoseLimited = 3;
    Engine::Ref<Engine::Transform> bgEffectContent;
    // The kind of the scene's own background effect. The effect test compares with the
    // background last applied instead, since this never changes.
    OEnum::BGType bgType = OEnum::BGType::Nothing;
    Engine::Ref<Core::DrawSparkle> drawSparkle;
    Engine::Ref<Engine::GameObject> fakeLoading;
    // Run state.
    int curLevel = 0;
    Engine::Ref<Core::Level> currentLevel;
    int penIndex = 0;
    int bgIndex = 0;
    Engine::Motion::Tween cameraTween;
    Engine::Motion::Sequence levelSeq;
    float timeStart = 0;
    int curLevelFirstTime = -1;
    Engine::Ref<Engine::GameObject> bgEffect;
    Engine::Ref<Core::SpecialEndgame> specialEndgame;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The drawing domain's side (IDrawController).
    OEnum::GamePhase GetGamePhase() const override { return gamePhase; }
    void ChangePhase(OEnum::GamePhase newPhase) override;
    Core::Level* GetCurrentLevel() const override;
    void FinishOneEdge() override;
    void StartDrawLevel(Engine::Vector3 position) override;
    void UpdateLevelPencil(Engine::Vector3 position) override;
    void IsWin(float delay) override;
    void LoseImmediately() override;
    void PlayPenNoti() override;
    void StopPenNoti() override;

    // The level's hint marker (ILevelHost).
    void StartHintEffect(Engine::Vector3 position) override;
    void UpdateHintEffect(Engine::Vector3 position) override;
    void RestartHintEffect(Engine::Vector3 position) override;
    void StopHintEffect() override;
    int GetLevelCollected() const override;

    // Phase entry actions.
    void PhasePrepareHandle() override;
    void PhasePlayingHandle();
    void PhaseEndgameHandle();
    void PhaseWaitingHandle();
    void PhaseHomeHandle();
    void PhaseDelayHandle();
    void PhaseSkipHandle();

    // The screens' and the skip wipe's side.
    void PlayHint();
    void StartNoti();
    void StopNoti();
    void DoNoti();
    void ResetLevelWhenLose();
    void LoseHandle();
    void ResetLevelWhenHome();
    void WinConfetti();
    bool IsSpecialLevel() const;
    void CloseSpecialItemOfLevel();
    void OpenCard();
    void DisableLevel();
    void NextLevel() override;
    void WinHandle();
    void GenerateCurrentLevel();
    void GenerateNextLevel() override;
    void GenerateLevel(int level);
    void FadeLevel() override;
    void LevelZoomOut();
    void LevelZoomIn();
    void InstatiateBackgroundEffect(int bgIndex);
    void SetColorDrawSparkle(Engine::Color color);
    void StopDrawSparkle(bool immediately);
    bool CurrentPhaseIs(OEnum::GamePhase phase) const { return gamePhase == phase; }
    int AllLevel() const;
    void ResetLevel();

    // Message handlers ("Update Pen Ingame", "Update Background Ingame").
    void UpdatePenInGame();
    void UpdateBackgroundIngame();
    void ResetLevelColor();

    void IsWinWithDelay();

private:
    Engine::Routine StartScene();
    void RegisterMessages();
    void BuildLevelCore();
    void ApplyPen(bool withSparkle);
    void ApplyBackgroundColor();
    void Zoom(Engine::Vector3 position, float scale, bool out);
    void SendLevelEvent(const char* name, bool withTime);

    // The effect templates of the background last applied, for the kind test.
    bool effectsApplied_ = false;
    std::string appliedEffect_;
    std::string appliedEndgame_;
};

}  // namespace Ostrel::Manager
