#pragma once

#include "engine/tween/Motion.h"
#include "gameplay/controllers/PlayController.h"

namespace Ostrel::Manager {

// Runs the classic mode in the classic scene: the phase and outcome of the current level, the
// level object dressed with the chosen pen and background, the win and loss feedback, the level
// analytics, the idle help, hints, skips, collection cards and the home view.
class GameController : public PlayController {
public:
    static GameController* Instance();

    Engine::Motion::Sequence levelSeq;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetLevelCollected() const override;

    void PhaseHomeHandle() override;

    void PlayHint();
    void ResetLevelWhenLose();
    void ResetLevelWhenHome();
    bool IsSpecialLevel() const;
    void CloseSpecialItemOfLevel();
    void OpenCard();
    void DisableLevel();
    void LevelZoomOut();
    void LevelZoomIn();
    int AllLevel() const;
    void ResetLevel();

    void UpdatePenInGame() override;
    void UpdateBackgroundIngame() override;

protected:
    OEnum::GameMode Mode() const override { return OEnum::GameMode::Basic; }
    int StoredLevel() const override;
    void StoreLevel(int level) override;
    int LoseCount() const override;
    void AddLose() override;
    void ResetLoseCount() override;
    void ApplyPen(bool withSparkle) override;
    bool StopsSparkleAtOnceOnWin(const Core::Level& level) const override;
    void ShowLoss(Core::Level& level) override;
    void SetHudInteractable(bool interactable) override;
    void StopLevelHint(Core::Level& level) override;
    void ShowWin(Core::Level& level) override;
    void PlayWipe(Eraser& eraser) override;

private:
    Engine::Routine StartScene();
    void Zoom(Engine::Vector3 position, float scale, bool out);
};

}  // namespace Ostrel::Manager
