/*
 * Holds the mascot's animation names, timings and jump state. Awake and Start connect the idle
 * timer and the skeleton's callbacks, which from then on carry jumps and idle changes forward. The
 * isJumping flag is shared between the two paths: it holds off idle changes from Jump until
 * OnJumpFinished.
 */
#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class SkeletonAnimation;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace Engine
class LevelItemList;
class Milestone;
class Timer;

// The lobby's mascot: it stands on the current milestone, idles at random and jumps to the next.
class Character : public Engine::Behaviour {
public:
    struct AnimationName {
        static constexpr const char* IDLE = "idle";
        static constexpr const char* IDLE2 = "idle_2";
        static constexpr const char* SAD = "sad";
        static constexpr const char* DANCE = "dance";
        static constexpr const char* HELLO = "hello";
        static constexpr const char* JUMP = "jump";
    };
    static constexpr float DEFAULT_CHANGE_ANIMATION_TIME = 10;
    static constexpr float JUMP_MOVE_TIME = 0.7f;
    // Offset from a milestone's local position to the mascot's: 52 units higher.
    static inline const Engine::Vector3 DEFAULT_POSITION{0, 52, 0};

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    // Set by JumpToMilestone; plain placement through UpdateCharacterToMilestone leaves it
    // unchanged.
    Engine::Ref<Milestone> curMilestone;
    Engine::Ref<LevelItemList> milestoneList;
    // Where the current jump lands, in local coordinates with DEFAULT_POSITION already added.
    Engine::Vector2 desPos{0, 0};
    bool isJumping = false;
    Engine::Ref<Timer> changeAnimationTimer;

    void Awake() override;
    void Start() override;

    void SetMileStoneList(LevelItemList* list);
    void UpdateCharacterToMilestone(Milestone* milestone);
    void JumpToMilestone(Milestone* milestone);
    void Jump();
    void HandleEvent(const Engine::TrackEntry& entry, const Engine::SkeletonEvent& e);
    void OnJumpFinished();
    void ChangeIdleAnimation();
    void RandomIdle();
    void PlaySad();
    void UpdateNewMilestone();
};
