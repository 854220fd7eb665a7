#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "gameplay/data/OEnum.h"
#include "gameplay/interfaces/IDrawController.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Routine;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class DrawSparkle;
class Point;
class TutorialLevel;
}  // namespace Ostrel::Core

namespace Ostrel::Manager {

// Runs the tutorial scene: opens its screens, decides win or loss of the one tutorial figure at
// once, punches the camera on a loss and hands a win to the tutorial screen. Four phases have
// entry actions; nothing is stored and no analytics are sent. Scene values are set by the scene
// builder before the component wakes and never written here.
class TutorialController : public Engine::Behaviour, public Core::IDrawController {
public:
    static TutorialController* Instance();

    // Scene values.
    Engine::Ref<Engine::Camera> sceneCamera;
    Engine::Ref<Engine::ParticleSystem> confetti;
    // Run state.
    OEnum::GamePhase gamePhase = OEnum::GamePhase::Prepare;
    OEnum::GameResult gameResult = OEnum::GameResult::Unknown;
    // Scene values.
    std::shared_ptr<Engine::Material> lineMaterial;
    std::shared_ptr<Engine::Material> wrongMaterial;
    Engine::Ref<Engine::Transform> mainCamera;
    Engine::Ref<Core::TutorialLevel> tutorialLevel;
    Engine::Ref<Engine::ParticleSystem> tutorialBgEndgameEffect;
    Engine::Ref<Core::DrawSparkle> drawSparkle;
    Engine::Color sparkleColor = Engine::Color::White();
    Engine::Ref<Engine::GameObject> fakeLoading;
    // Run state.
    Engine::Motion::Tween cameraTween;

    void Awake() override;
    void Start() override;

    // The drawing domain's side.
    bool CurrentPhaseIs(OEnum::GamePhase phase) const { return gamePhase == phase; }
    void ChangePhase(OEnum::GamePhase newPhase) override;
    const std::vector<Engine::Ref<Core::Point>>* GetAllPointsInCurLevel() const;
    void StartDrawLevel(Engine::Vector3 position) override;
    void UpdatePencil(Engine::Vector3 position);
    void FinishOneEdge() override;
    void IsWin();
    void LoseImmediately() override;
    void PlayPenNoti() override;
    void StopPenNoti() override;

    // The screens' side.
    void WinConfetti();
    void SetColorDrawSparkle(Engine::Color color);
    void StopDrawSparkle(bool immediately);
    void LoseHandle();

    // Phase entry actions.
    void PhasePrepareHandle();
    void PhasePlayingHandle();
    void PhaseEndgameHandle();
    void PhaseDelayHandle();

    // IDrawController, as the shared stroke rules call it.
    OEnum::GamePhase GetGamePhase() const override { return gamePhase; }
    Core::Level* GetCurrentLevel() const override { return nullptr; }
    void UpdateLevelPencil(Engine::Vector3 position) override { UpdatePencil(position); }
    void IsWin(float) override { IsWin(); }

private:
    Engine::Routine StartScene();
};

}  // namespace Ostrel::Manager
