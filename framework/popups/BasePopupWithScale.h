#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Anim.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine

// A popup that scales its content in and fades out with a scale-out. The stack is free again one
// frame into the scale-in; a pop waits for the whole scale-out.
class BasePopupWithScale : public BasePopup {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float popPushTime = 0.4f;
    Engine::Ref<Engine::GameObject> gMain;
    Engine::Anim::Sequence sequencePopPush;

    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;
    void OnDestroy() override;

private:
    void KillSequence();
    static Engine::Routine WaitPopTime(float seconds);
};
