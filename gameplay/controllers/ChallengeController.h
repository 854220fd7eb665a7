#pragma once

#include "engine/base/Color.h"
#include "gameplay/controllers/PlayController.h"

namespace Ostrel::Manager {

// Runs the challenge mode in the challenge scene: the classic rules on the challenge level list,
// where every point carries a dot that takes the pen's colour while drawing, the hint colour
// during a hint and the wrong colour after a loss. No home view, collection cards or zoom.
class ChallengeController : public PlayController {
public:
    static ChallengeController* Instance();

    // Scene values: the dots' colours after a loss and during a hint.
    Engine::Color wrongColor = Engine::Color(0.9f, 0.22f, 0.27f, 1);
    Engine::Color hintColor = Engine::Color(1.0f, 0.78f, 0.35f, 1);

    void Awake() override;
    void Start() override;

    // The phase is only stored: the challenge has no home view.
    void PhaseHomeHandle() override {}

    void PlayHint();
    void ResetLevelWhenLose();
    void DisableLevel();

    void UpdatePenInGame() override;
    void UpdateBackgroundIngame() override;

protected:
    OEnum::GameMode Mode() const override { return OEnum::GameMode::Challenge; }
    int StoredLevel() const override;
    void StoreLevel(int level) override;
    int LoseCount() const override;
    void AddLose() override;
    void ResetLoseCount() override;
    void ApplyPen(bool withSparkle) override;
    bool StopsSparkleAtOnceOnWin(const Core::Level&) const override { return true; }
    void OnStrokeLost(Core::Level& level) override;
    void ShowLoss(Core::Level& level) override;
    void StopLevelHint(Core::Level& level) override;
    void ShowWin(Core::Level& level) override;
    void PlayWipe(Eraser& eraser) override;

private:
    Engine::Routine StartScene();
};

}  // namespace Ostrel::Manager
