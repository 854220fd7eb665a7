/*
 * Shows the drawing rule as text together with a demo level. OnAwake creates the demo and keeps
 * Refs to it; each opening picks the text and scales the figure in, the end of the open animation
 * starts the hint, and closing stops both and hides the figure. The demo is optional: without a
 * usable one the Refs stay empty and the later steps skip it.
 */
#include "screens/home/GuideBox.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "gameplay/level/LevelInBox.h"

namespace Ostrel::Box {
namespace {

constexpr float kScaleInTime = 0.3f;
constexpr float kScaleInDelay = 0.1f;
constexpr float kHintDuration = 5.0f;
constexpr float kHintRest = 0.5f;

}  // namespace

void GuideBox::OnAwake() {
    FeatureBox::OnAwake();
    if (!levelInBoxTemplate) {
        Engine::Debug::LogWarning("GuideBox: no demo level; the guide shows its rule only");
        return;
    }
    Engine::GameObject* demo = Engine::Instantiate(levelInBoxTemplate);
    Core::LevelInBox* level = demo ? demo->GetComponent<Core::LevelInBox>() : nullptr;
    if (!level) {
        Engine::Debug::LogWarning(
            "GuideBox: the demo template has no LevelInBox; the guide shows its rule only");
        return;
    }
    tutorialTrans = demo->transform();
    tutorialGO = demo;
    tutorialLevel = level;
    demo->transform()->SetLocalScale(Engine::Vector3::Zero());
}

void GuideBox::OnOpen() {
    FeatureBox::OnOpen();
    if (Engine::Label* label = document.Get()) label->SetText(newGameplay ? kRuleResume : kRuleNoLift);
    Engine::Transform* demo = tutorialTrans.Get();
    if (!demo) return;
    demo->gameObject()->SetActive(true);
    // A tween left from an earlier opening would go on writing the scale, so it ends before the
    // new one starts. The figure then waits 0.1 s at zero and grows for 0.3 s, reaching full size
    // 0.4 s after opening.
    scaleIn_.Kill();
    demo->SetLocalScale(Engine::Vector3::Zero());
    scaleIn_ = Engine::Motion::Scale(demo, 1.0f, kScaleInTime)
                   .From(Engine::Vector3::Zero())
                   .Delay(kScaleInDelay)
                   .Ease(Engine::Ease::OutBack);
}

void GuideBox::OnOpenComplete() {
    // The open animation runs on after an early close; its end must not start the figure then.
    if (!gameObject()->activeInHierarchy()) return;
    if (Core::LevelInBox* level = tutorialLevel.Get()) level->PlayHint(kHintDuration, kHintRest);
}

void GuideBox::OnClose() {
    FeatureBox::OnClose();
    // A close within the scale-in would otherwise leave the figure growing over the play field.
    scaleIn_.Kill();
    if (Engine::Transform* demo = tutorialTrans.Get()) {
        demo->SetLocalScale(Engine::Vector3::Zero());
        demo->gameObject()->SetActive(false);
    }
    if (Core::LevelInBox* level = tutorialLevel.Get()) level->StopHint();
}

void GuideBox::OnDestroy() {
    // The demo is created without naming this box as its parent, so it is destroyed here
    // explicitly.
    if (Engine::GameObject* demo = tutorialGO.Get()) Engine::Object::Destroy(demo);
}

}  // namespace Ostrel::Box
