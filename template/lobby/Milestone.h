/*
 * Declares a path step that holds its state together with references to the pictures, marker and
 * label that show it. BuildMilestone fills in those references.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "template/lobby/EMilestoneState.h"

namespace Engine {
class Animator;
class GameObject;
class Label;
class ParticleSystem;
class SkeletonAnimation;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace Engine

// One step of the lobby's level path: a passed tick, or the step's marker with its level.
class Milestone : public Engine::Behaviour {
public:
    // MarkerSkeleton registers its skins and animations under these same constants, so a name
    // changed here stays matched on both sides.
    static constexpr const char* SKIN_COMMING = "1";
    static constexpr const char* SKIN_CURRENT = "2";
    static constexpr const char* ANIM_IDLE = "fenno_1";
    static constexpr const char* ANIM_JUMP = "fenno_2_jump";

    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::GameObject> passedImage;
    Engine::Ref<Engine::GameObject> currentImage;
    Engine::Ref<Engine::GameObject> commingImage;
    Engine::Ref<Engine::ParticleSystem> snowfly;
    Engine::Ref<Engine::SkeletonAnimation> fennoSkeleton;
    Engine::Ref<Engine::Animator> animator;

    void Awake() override;

    void UpdateState(EMilestoneState state, int level);
    EMilestoneState State() const { return state_; }
    void OnJumpUp();
    void OnJumpTo();
    void HandleEvent(const Engine::TrackEntry& entry, const Engine::SkeletonEvent& e);
    void UpdateCurrentState();
    void UpdatePassedState();

private:
    // Holds until UpdateState, OnJumpUp or a "jump_end" event changes it.
    EMilestoneState state_ = EMilestoneState::Comming;
};
