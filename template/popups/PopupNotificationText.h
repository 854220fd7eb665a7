#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/tween/Anim.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine

namespace Pindle {

// A short message that grows in, rises, holds and fades out over 1.8 s (unscaled time). It stays
// open, fully transparent, until the stack hides it, and catches no pointers while faded.
class PopupNotificationText : public BasePopup {
public:
    Engine::Ref<Engine::Label> _txtMain;
    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    Engine::Ease _scaleEase = Engine::Ease::Linear;
    Engine::Vector2 _anchorY{0.7f, 0.75f};
    float _moveDuration = 0.4f;
    Engine::Ease _moveEase = Engine::Ease::Linear;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;
    Engine::Anim::Sequence _sequence;
    Engine::Vector3 rootPos;

    void Start() override;
    void OnDestroy() override;
    void Show(const std::string& message);
    void ClosePopup();

private:
    Engine::Vector2 rootAnchored_;

    void BuildSequence();
    void ResetBox();
};

}  // namespace Pindle
