/*
 * Ties an effect's tween to the enabling and disabling of its host. OnEnable and OnDisable first
 * check that the effect and its target exist, then act on PhaseEnable or PhaseDisable. Resume and
 * pause events are raised here before the effect is touched, while start and complete events come
 * back from the effect through callbacks set in OnEnable. Since listeners can destroy the host,
 * the code goes on after an event only when Raise returns true.
 */
#include "framework/tweens/TweenVisualAdvanced.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantix::Tweening {
namespace {
using Systems::TweenAnimationDisable;
using Systems::TweenAnimationEnable;
using Systems::TweenAnimationEvent;

// The switch has no default, so compilers can warn when a new category lacks a name; the final
// return covers values outside the enum.
const char* CategoryName(Systems::TweenAnimationEffect c) {
    switch (c) {
        case Systems::TweenAnimationEffect::None:
            return "None";
        case Systems::TweenAnimationEffect::Transform:
            return "Transform";
        case Systems::TweenAnimationEffect::Rect:
            return "Rect";
        case Systems::TweenAnimationEffect::Image:
            return "Image";
        case Systems::TweenAnimationEffect::Sprite:
            return "Sprite";
        case Systems::TweenAnimationEffect::Material:
            return "Material";
        case Systems::TweenAnimationEffect::Light:
            return "Light";
        case Systems::TweenAnimationEffect::Audio:
            return "Audio";
        case Systems::TweenAnimationEffect::Progress:
            return "Progress";
        case Systems::TweenAnimationEffect::Punch:
            return "Punch";
        case Systems::TweenAnimationEffect::Shake:
            return "Shake";
        case Systems::TweenAnimationEffect::Camera:
            return "Camera";
    }
    return "None";
}
}  // namespace

void TweenVisualAdvanced::SetFilter(Systems::TweenAnimationEffect category) {
    filter = category;
    // The Image category, for example, gives the prefix "Image_".
    effectName = std::string(CategoryName(category)) + "_";
}

// Only None and Play change PhaseDisable; other phases keep the one already chosen.
void TweenVisualAdvanced::SetPhaseEnable(Systems::TweenAnimationEnable phase) {
    PhaseEnable = phase;
    if (phase == TweenAnimationEnable::None) PhaseDisable = TweenAnimationDisable::None;
    if (phase == TweenAnimationEnable::Play) PhaseDisable = TweenAnimationDisable::Pause;
}

bool TweenVisualAdvanced::HasLiveEffect() const {
    return effectClass && !effectClass->TargetIsNull();
}

// An event that is not enabled in eventOption is skipped and counts as success, so the caller
// carries on.
bool TweenVisualAdvanced::Raise(TweenAnimationEvent bit, Engine::Event<>& e) {
    if (!Systems::HasEvent(eventOption, bit)) return true;
    // The token is taken before the call because the listener may destroy this host. It is checked
    // first afterwards, so HasLiveEffect does not read members of a destroyed object.
    Engine::Object::AliveToken alive = Token();
    e.Invoke();
    return alive->load() && HasLiveEffect();
}

void TweenVisualAdvanced::OnEnable() {
    if (!HasLiveEffect()) return;
    switch (PhaseEnable) {
        case TweenAnimationEnable::Play:
            // On false the host itself may be gone, so return without touching a member.
            if (!Raise(TweenAnimationEvent::OnResume, event_OnResume)) return;
            effectClass->Play();
            break;
        case TweenAnimationEnable::Restart: {
            effectClass->SetupProperties();
            // Callbacks are set again only when the effect's option differs from the host's. They
            // look up the events when they fire, so listeners added later are reached too.
            if (effectClass->GetEventOption() != eventOption) {
                effectClass->SetEventOption(eventOption);
                // The tween may outlive this host (its target lives elsewhere): reach it by Ref.
                Engine::Ref<TweenVisualAdvanced> self(this);
                effectClass->SetAction(
                    [self] {
                        if (self) self->event_OnStart.Invoke();
                    },
                    [self] {
                        if (self) self->event_OnComplete.Invoke();
                    });
            }
            // Stops an earlier run before a new one starts, so that re-enabling does not leave two
            // tweens on one target.
            effectClass->StopTween();
            effectClass->PlayTween();
            break;
        }
        default:
            break;
    }
}

void TweenVisualAdvanced::OnDisable() {
    if (!HasLiveEffect()) return;
    switch (PhaseDisable) {
        case TweenAnimationDisable::Pause:
            if (!Raise(TweenAnimationEvent::OnPause, event_OnPause)) return;
            effectClass->Pause();
            break;
        case TweenAnimationDisable::Rewind:
            // Stopped before the rewind, so that a running tween cannot write over the restored
            // values.
            effectClass->StopTween();
            effectClass->RewindProperties();
            break;
        case TweenAnimationDisable::Kill:
            effectClass->StopTween();
            break;
        case TweenAnimationDisable::Complete:
            effectClass->CompleteTween();
            break;
        case TweenAnimationDisable::DestroySceneObject:
            effectClass->StopTween();
            Engine::Object::Destroy(gameObject());
            break;
        default:
            break;
    }
}

}  // namespace Vantix::Tweening
