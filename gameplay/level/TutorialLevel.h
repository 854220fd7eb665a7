#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "gameplay/level/DemoFigure.h"

namespace Engine {
class GameObject;
class Material;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

struct LevelRecord;
class Point;

// The tutorial scene's one fixed figure. Before the first touch a hand traces the solution in a
// loop; while the player draws, the stroke follows the classic rules through the tutorial
// controller; a win shows the finished picture.
class TutorialLevel : public DemoFigure {
public:
    // Authored.
    Engine::Ref<Engine::Transform> pointContainer;
    Engine::Ref<Engine::Transform> pencilTransform;
    Engine::Ref<Engine::GameObject> pencilObject;
    std::shared_ptr<Engine::Material> greyMaterial;
    Engine::Color matchingColor = Engine::Color::White();
    Engine::Ref<Engine::Transform> completedHolder;

    // Run time.
    Engine::Motion::Tween penNotiTween;

    // The figure of a baked tutorial file under a root of its own, the level's holders, pen and
    // hand made as the scene expects; materials are left to the scene.
    static TutorialLevel* Build(const LevelRecord& record, Engine::Transform* parent = nullptr);

    // Outline colour, demonstration material, the 0.3 s scale-in after 0.1 s, then the
    // demonstration.
    void StartDrawLevel();
    // True from the end of the scale-in: the figure stands still at its place, and the draw
    // field may start a stroke.
    bool OpeningEnded() const { return openingEnded_; }
    void RestartLevel();
    // Each hint edge takes duration / N seconds; after the path, `delay` seconds at rest in the
    // correct material; then again from the start.
    void PlayHint(float duration, float delay);
    void StopHint();

    void FinishOneLine();
    bool IsWin() const { return edgeCountLeft == 0; }
    void ResetLevel();
    void StartDraw(Engine::Vector3 position);
    void UpdatePencil(Engine::Vector3 position);
    void PlayPenNoti();
    void StopPenNoti();
    void LevelHandleWhenWin();
    const std::vector<Engine::Ref<Point>>& GetPoints() const { return listPoints; }

private:
    bool openingEnded_ = false;
};

}  // namespace Ostrel::Core
