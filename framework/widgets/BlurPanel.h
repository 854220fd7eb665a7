#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// A backdrop that fades in each time it is shown. Its material's "_Size" is the blur strength;
// with no blur shader the panel stands for the blur by drawing as translucent as "_Size" says.
class BlurPanel : public Engine::Image {
public:
    static constexpr const char* SIZE_KEY = "_Size";

    bool animate = false;
    float time = 0.5f;
    float delay = 0;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetAmount(float value);
    void ApplySize();
    Engine::Anim::Descriptor wait_;
    Engine::Anim::Descriptor fade_;
};
