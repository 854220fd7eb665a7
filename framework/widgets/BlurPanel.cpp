/*
 * Enabling the panel sets the amount to zero, waits for the delay, then tweens the amount to 1
 * through SetAmount, which writes the material and the group's alpha. LateUpdate derives the tint
 * from the material again, so values set on it elsewhere show too.
 */
#include "framework/widgets/BlurPanel.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"

void BlurPanel::Awake() {
    Image::Awake();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!material) {
        material = std::make_shared<Engine::Material>();
        material->name = "Blur";
    }
}

void BlurPanel::OnEnable() {
    Image::OnEnable();
    // A wait or fade left from an earlier showing would otherwise keep writing amounts over this
    // one.
    wait_.Cancel();
    fade_.Cancel();
    SetAmount(0);
    Engine::Ref<BlurPanel> self(this);
    wait_ = Engine::Anim::DelayedCall(this, delay, [self] {
        BlurPanel* panel = self.Get();
        if (!panel) return;
        Engine::CanvasGroup* group = panel->canvasGroup.Get();
        float from = group ? group->alpha : 0.0f;
        panel->fade_ = Engine::Anim::Value<float>(panel, from, 1.0f, panel->time, [self](float v) {
            if (BlurPanel* p = self.Get()) p->SetAmount(v);
        });
    });
}

void BlurPanel::OnDisable() {
    wait_.Cancel();
    fade_.Cancel();
    Image::OnDisable();
}

void BlurPanel::LateUpdate() {
    ApplySize();
}

void BlurPanel::SetAmount(float value) {
    if (material) material->SetFloat(SIZE_KEY, value);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = value;
    ApplySize();
}

void BlurPanel::ApplySize() {
    // The clamp keeps alpha valid: a strength of 2.5 draws fully opaque.
    tint.a = material ? std::clamp(material->GetFloat(SIZE_KEY), 0.0f, 1.0f) : 1.0f;
}
