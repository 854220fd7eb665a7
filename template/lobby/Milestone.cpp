/*
 * Switches one path step between its passed, current and coming looks, either at once or through a
 * jump animation. UpdateState sets a look directly. For a jump, OnJumpUp turns the step being left
 * into a passed one, while OnJumpTo starts the marker's jump on the next step, and the skeleton's
 * events, hooked up in Awake, finish the change. The step therefore becomes current only when
 * "jump_end" arrives, not when OnJumpTo returns.
 */
#include "template/lobby/Milestone.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"

namespace {

void Show(Engine::GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}

// Switches the component's whole object, so anything else on that object or under it is hidden
// too.
template <typename T>
void ShowOf(T* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
}

}  // namespace

void Milestone::Awake() {
    animator = gameObject()->GetComponent<Engine::Animator>();
    if (Engine::SkeletonAnimation* marker = fennoSkeleton.Get()) {
        Engine::Ref<Milestone> self = this;
        marker->onEvent = [self](const Engine::TrackEntry& entry, const Engine::SkeletonEvent& e) {
            if (Milestone* m = self.Get()) m->HandleEvent(entry, e);
        };
        marker->onEnd = [self](const Engine::TrackEntry& entry) {
            Milestone* m = self.Get();
            if (!m) return;
            // The number goes when the jump animation ends, which is later than the skin change
            // made by its "jump_end" event.
            if (entry.animation == ANIM_JUMP) ShowOf(m->levelText.Get(), false);
            Engine::Debug::Log("Milestone An animation ended!");
        };
    }
}

void Milestone::UpdateState(EMilestoneState state, int level) {
    state_ = state;
    if (Engine::Animator* a = animator.Get()) a->SetEnabled(false);
    // Everything is hidden first, so a step that is reused for another level keeps nothing from
    // its former state.
    Show(passedImage.Get(), false);
    Show(currentImage.Get(), false);
    Show(commingImage.Get(), false);
    ShowOf(fennoSkeleton.Get(), false);
    ShowOf(levelText.Get(), false);
    Engine::SkeletonAnimation* marker = fennoSkeleton.Get();
    switch (state) {
        case EMilestoneState::Passed:
            Show(passedImage.Get(), true);
            break;
        case EMilestoneState::Current:
            if (marker) {
                marker->SetSkin(SKIN_CURRENT);
                marker->AddAnimation(0, ANIM_IDLE, true, 0);
            }
            ShowOf(marker, true);
            break;
        case EMilestoneState::Comming:
            ShowOf(marker, true);
            if (marker) marker->SetSkin(SKIN_COMMING);
            if (Engine::Label* label = levelText.Get()) {
                label->gameObject()->SetActive(true);
                // Levels count from 0 but are shown from 1, so level 4 reads "5".
                label->SetText(std::to_string(level + 1));
            }
            break;
    }
}

void Milestone::OnJumpUp() {
    state_ = EMilestoneState::Passed;
    Show(passedImage.Get(), true);
    ShowOf(levelText.Get(), false);
    ShowOf(fennoSkeleton.Get(), false);
}

// The idle loop is queued behind the jump on the same track, so it starts by itself when the jump
// is over. The state is left alone until the event comes.
void Milestone::OnJumpTo() {
    Engine::SkeletonAnimation* marker = fennoSkeleton.Get();
    if (!marker) return;
    marker->SetAnimation(0, ANIM_JUMP, false);
    marker->AddAnimation(0, ANIM_IDLE, true, 0);
}

void Milestone::HandleEvent(const Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
    if (e.name == "jump_end") {
        state_ = EMilestoneState::Current;
        if (Engine::SkeletonAnimation* marker = fennoSkeleton.Get()) marker->SetSkin(SKIN_CURRENT);
    }
}

// Shows the flat image and the snow for the current step. Only the look changes: state_ keeps its
// value, as it does in UpdatePassedState.
void Milestone::UpdateCurrentState() {
    Engine::Debug::Log("UpdateCurrentState");
    if (Engine::Animator* a = animator.Get()) a->SetEnabled(false);
    Show(passedImage.Get(), false);
    Show(commingImage.Get(), false);
    Show(currentImage.Get(), true);
    if (Engine::SkeletonAnimation* marker = fennoSkeleton.Get()) marker->SetSkin(SKIN_CURRENT);
    if (Engine::ParticleSystem* snow = snowfly.Get()) {
        snow->gameObject()->SetActive(true);
        snow->Play();
    }
}

void Milestone::UpdatePassedState() {
    Engine::Debug::Log("UpdatePassedState");
    if (Engine::Animator* a = animator.Get()) a->SetEnabled(false);
    Show(passedImage.Get(), true);
    Show(currentImage.Get(), false);
    Show(commingImage.Get(), false);
}
