/*
 * Each enabling starts the looping idle on track 0 and queues a single opening behind it, with a 2
 * second delay.
 */
#include "screens/widgets/GiftAnimation.h"

#include "engine/anim/SkeletonAnimation.h"

namespace Ostrel::UI {
namespace {

constexpr float kOpenDelay = 2.0f;

}  // namespace

void GiftAnimation::OnEnable() {
    animationState = skeletonAnimation;
    Engine::SkeletonAnimation* state = animationState.Get();
    if (!state) return;
    state->SetAnimation(0, "idle", true);
    state->AddAnimation(0, "open", false, kOpenDelay);
}

}  // namespace Ostrel::UI
