#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "gameplay/data/OEnum.h"
#include "gameplay/interfaces/IDrawController.h"
#include "gameplay/interfaces/ILevelHost.h"
#include "gameplay/interfaces/IWipeTarget.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Ostrel::Data {
class ItemShopData;
class LevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::OStruct {
struct PenInShopStruct;
}

namespace Ostrel::Core {
class DrawSparkle;
class IPlayHud;
class Level;
class Point;
class SpecialEndgame;
}  // namespace Ostrel::Core

namespace Ostrel::Manager {

class Eraser;

// What the classic and the challenge controller share: the level built from the mode's list and
// dressed with the chosen pen and background, the phase model, the pen and hint marker, the idle
// help, the background effects, the level analytics and the two skin messages. Each mode says
// where its level and lose count are stored, which play screen it drives and how its phases
// differ. Scene values are set by the scene builder before the component wakes and never
// written here.
class PlayController : public Engine::Behaviour,
                       public Core::IDrawController,
                       public Core::ILevelHost,
                       public Core::IWipeTarget {
public:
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
    float timeStart = 0;
    int curLevelFirstTime = -1;
    Engine::Ref<Engine::GameObject> bgEffect;
    Engine::Ref<Core::SpecialEndgame> specialEndgame;

    void OnDestroy() override;

    // The drawing domain's side (IDrawController).
    OEnum::GamePhase GetGamePhase() const override { return gamePhase; }
    void ChangePhase(OEnum::GamePhase newPhase) override;
    Core::Level* GetCurrentLevel() const override;
    void FinishOneEdge() override;
    void StartDrawLevel(Engine::Vector3 position) override;
    void UpdateLevelPencil(Engine::Vector3 position) override;
    // Win when no edge is left (the end phase after `delay`), else a loss at once.
    void IsWin(float delay) override;
    void LoseImmediately() override;
    void PlayPenNoti() override;
    void StopPenNoti() override;

    // The level's hint marker (ILevelHost).
    void StartHintEffect(Engine::Vector3 position) override;
    void UpdateHintEffect(Engine::Vector3 position) override;
    void RestartHintEffect(Engine::Vector3 position) override;
    void StopHintEffect() override;

    // Phase entry actions; the modes differ in all but Prepare and Delay.
    void PhasePrepareHandle() override;
    void PhasePlayingHandle();
    void PhaseEndgameHandle();
    void PhaseWaitingHandle();
    virtual void PhaseHomeHandle() = 0;
    void PhaseDelayHandle();
    void PhaseSkipHandle();

    // The screens' and the skip wipe's side.
    void StartNoti();
    void StopNoti();
    void DoNoti();
    void LoseHandle();
    void WinConfetti();
    void NextLevel() override;
    void WinHandle();
    void GenerateCurrentLevel();
    void GenerateNextLevel() override;
    void GenerateLevel(int level);
    void FadeLevel() override;
    void InstatiateBackgroundEffect(int bgIndex);
    void SetColorDrawSparkle(Engine::Color color);
    void StopDrawSparkle(bool immediately);
    bool CurrentPhaseIs(OEnum::GamePhase phase) const { return gamePhase == phase; }
    std::vector<Engine::Ref<Core::Point>> GetAllPointsInCurLevel() const;

    // Message handlers ("Update Pen Ingame", "Update Background Ingame").
    virtual void UpdatePenInGame() = 0;
    virtual void UpdateBackgroundIngame() = 0;
    void ResetLevelColor();

    void IsWinWithDelay();

protected:
    // What each mode says of itself.
    virtual OEnum::GameMode Mode() const = 0;
    virtual int StoredLevel() const = 0;
    virtual void StoreLevel(int level) = 0;
    virtual int LoseCount() const = 0;
    virtual void AddLose() = 0;
    virtual void ResetLoseCount() = 0;
    // The stored pen and background, read as the controller wakes.
    void ReadStoredSkins();
    // What a decided stroke does beyond the shared rules: whether a win stops the sparkle at once,
    // what a loss does to the level before the end phase, and how the lost figure is shown.
    virtual bool StopsSparkleAtOnceOnWin(const Core::Level& level) const = 0;
    virtual void OnStrokeLost(Core::Level&) {}
    virtual void ShowLoss(Core::Level& level) = 0;
    // Classic only: the play screen's interactable switch in the end phase.
    virtual void SetHudInteractable(bool) {}
    // The mode's hint playback stopped; the level's won look; the mode's skip wipe.
    virtual void StopLevelHint(Core::Level& level) = 0;
    virtual void ShowWin(Core::Level& level) = 0;
    virtual void PlayWipe(Eraser& eraser) = 0;
    // The pen as a new level takes it; withSparkle also gives the sparkle the pen's colour.
    virtual void ApplyPen(bool withSparkle) = 0;

    // For log lines.
    const char* ControllerName() const;
    // The mode's open play screen, or null.
    Core::IPlayHud* Hud() const;
    // The pen at penIndex, or null when the catalogue has no such pen.
    const OStruct::PenInShopStruct* CurrentPen() const;
    void RegisterMessages();
    // The camera's sideways punch of a loss.
    void PunchCamera();
    void SendLevelEvent(const char* name, bool withTime);

private:
    void BuildLevelCore();
    void ApplyBackgroundColor();

    // The effect templates of the background last applied, for the kind test.
    bool effectsApplied_ = false;
    std::string appliedEffect_;
    std::string appliedEndgame_;
};

}  // namespace Ostrel::Manager
