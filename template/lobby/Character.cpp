/*
 * Drives the mascot from skeleton callbacks and an idle timer. JumpToMilestone starts the jump
 * animation and stores the target; the animation's jump_start event then launches the move,
 * jump_end signals the landing to the audio, and the end of the jump's track entry runs
 * OnJumpFinished, which settles the position, restarts the timer and tells the lobby. Between
 * jumps the timer calls ChangeIdleAnimation, which queues a random idle and sets the timer again.
 */
#include "template/lobby/Character.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/Timer.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/RandomSource.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/Milestone.h"

void Character::Awake() {
    changeAnimationTimer = gameObject()->AddComponent<Timer>();
    Engine::Ref<Character> self = this;
    // The callback holds a Ref and tests it when called, so one that outlives the mascot does
    // nothing.
    changeAnimationTimer->AddTimerFinishedListener(
        [self] {
            if (Character* c = self.Get()) c->ChangeIdleAnimation();
        },
        this);
}

void Character::Start() {
    Engine::SkeletonAnimation* s = skeleton.Get();
    if (s) {
        s->timeScale = 1;
        Engine::Ref<Character> self = this;
        s->onEvent = [self](const Engine::TrackEntry& entry, const Engine::SkeletonEvent& e) {
            if (Character* c = self.Get()) c->HandleEvent(entry, e);
        };
        s->onEnd = [self](const Engine::TrackEntry& entry) {
            Character* c = self.Get();
            if (c && entry.animation == AnimationName::JUMP) c->OnJumpFinished();
        };
    }
    if (Timer* t = changeAnimationTimer.Get()) {
        t->SetDuration(DEFAULT_CHANGE_ANIMATION_TIME);
        t->Run();
    }
}

void Character::SetMileStoneList(LevelItemList* list) {
    milestoneList = list;
}

void Character::UpdateCharacterToMilestone(Milestone* milestone) {
    if (!milestone) return;
    transform()->SetLocalPosition(milestone->transform()->localPosition() + DEFAULT_POSITION);
}

void Character::JumpToMilestone(Milestone* milestone) {
    if (!milestone) return;
    Jump();
    curMilestone = milestone;
    const Engine::Vector3 at = milestone->transform()->localPosition();
    // The move reads desPos when jump_start fires, so it has to be set by then. A milestone at
    // (100, 300) gives (100, 352).
    desPos = Engine::Vector2(at.x, at.y) + Engine::Vector2(DEFAULT_POSITION.x, DEFAULT_POSITION.y);
    milestone->OnJumpTo();
}

void Character::Jump() {
    isJumping = true;
    Engine::SkeletonAnimation* s = skeleton.Get();
    if (!s) return;
    // Replaces whatever plays on the track, then queues one dance and a looping idle behind the
    // jump.
    s->SetAnimation(0, AnimationName::JUMP, false);
    s->AddAnimation(0, AnimationName::DANCE, false, 0);
    s->AddAnimation(0, AnimationName::IDLE, true, 0);
}

void Character::HandleEvent(const Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
    if (e.name == "jump_end") {
        AudioManager::OnCharacterLanding();
    } else if (e.name == "jump_start") {
        AudioManager::OnCharacterFlying();
        Engine::Anim::MoveLocal(gameObject(), Engine::Vector3(desPos.x, desPos.y, 0), JUMP_MOVE_TIME);
    }
}

void Character::OnJumpFinished() {
    // Sets the exact resting place, including the milestone's own z, which the move replaced with
    // 0.
    UpdateCharacterToMilestone(curMilestone.Get());
    // Left set, the flag would keep the idle from ever changing again after the first jump.
    isJumping = false;
    if (Timer* t = changeAnimationTimer.Get()) {
        t->Stop();
        t->SetDuration(DEFAULT_CHANGE_ANIMATION_TIME);
        t->Run();
    }
    if (MainMenu* lobby = UIManager::Instance()->GetLobbyScene()) lobby->OnCharacterJumpFinished();
}

void Character::ChangeIdleAnimation() {
    // The timer is not set again on this path; OnJumpFinished does that once the jump is over.
    if (isJumping) return;
    RandomIdle();
    if (Timer* t = changeAnimationTimer.Get()) {
        t->SetDuration(DEFAULT_CHANGE_ANIMATION_TIME);
        t->Run();
    }
}

void Character::RandomIdle() {
    // The 3 in the range below is the number of entries here and has to change with them.
    static constexpr const char* kIdles[] = {AnimationName::IDLE, AnimationName::IDLE2, AnimationName::HELLO};
    if (Engine::SkeletonAnimation* s = skeleton.Get())
        s->AddAnimation(0, kIdles[Vantix::RandomSource::Range(0, 3)], true, 0);
}

void Character::PlaySad() {
    if (Engine::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(0, AnimationName::SAD, true);
}

void Character::UpdateNewMilestone() {
    if (Milestone* m = curMilestone.Get()) m->OnJumpTo();
}
