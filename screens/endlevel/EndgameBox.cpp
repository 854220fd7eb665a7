/*
 * Runs the screen after a won classic level, where a chest and two reward tracks fill up and pay
 * out. OnOpen lets the widgets count the level, advances the stored level and hides everything
 * that will pop in. PlayAnimation then leads to Progress, which fills the widgets for `duration`
 * seconds, and on to NextStep, which pays them and shows the next button. DisableBlock ends the
 * chain by lifting the block that OnOpen put up, so a step that failed to call the next would
 * leave it up.
 */
#include "screens/endlevel/EndgameBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/messages/ThePostman.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/data/DataManager.h"
#include "screens/endlevel/EndLevelAds.h"
#include "screens/endlevel/EndLevelPlay.h"
#include "screens/endlevel/LevelChest.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/ReachLevelBase.h"

namespace Ostrel::Box {
namespace {

using Engine::Motion::Handle;
using Manager::DataManager;
using Vantix::GlobalHandle::ThePostman;

void Hide(Engine::Transform* t) {
    if (t) t->SetLocalScale(Engine::Vector3::Zero());
}

// A track's entrance at `delay`: its root pops in, then its reward icon pops in and tilts.
void AddTrackEntrance(Engine::Motion::Sequence& seq, UI::ReachLevelBase* track, float delay) {
    if (!track) return;
    // A finished track is switched off instead of animated and takes no further part in the
    // entrance.
    if (track->Done()) {
        track->gameObject()->SetActive(false);
        return;
    }
    if (Engine::Transform* root = track->thisTransform.Get())
        seq.Insert(delay, Engine::Motion::Scale(root, 1.0f, 0.3f)
                              .From(Engine::Vector3::Zero())
                              .Ease(Engine::Ease::OutBack));
    if (Engine::Transform* reward = track->rewardTransform.Get()) {
        // The icon starts before the root has settled. With a delay of 0.15 the root runs from
        // 0.15 to 0.45 s, the icon from 0.35 to 0.65 s, and the tilt from 0.35 to 0.85 s.
        seq.Insert(delay + 0.2f, Engine::Motion::Scale(reward, 1.0f, 0.3f)
                                     .From(Engine::Vector3::Zero())
                                     .Ease(Engine::Ease::OutBack));
        seq.Insert(delay + 0.2f,
                   Engine::Motion::LocalRotate(reward, {0, 0, -25}, 0.5f).Ease(Engine::Ease::OutSine));
    }
}

}  // namespace

void EndgameBox::OnAwake() {
    FeatureBox::OnAwake();
    // The handlers capture copies of these refs instead of `this`, and test them on each message
    // because a widget may be gone by then.
    Engine::Ref<UI::LevelChest> chest = levelChest;
    Engine::Ref<UI::ReachLevelBase> pen = reachPencil;
    Engine::Ref<UI::ReachLevelBase> bg = reachBg;
    ThePostman::Register(
        "Next Level Chest",
        [chest] {
            if (chest) chest->NextSetup();
        },
        this);
    ThePostman::Register(
        "Next Reach Pen",
        [pen] {
            if (pen) pen->NextSetup();
        },
        this);
    ThePostman::Register(
        "Next Reach BG",
        [bg] {
            if (bg) bg->NextSetup();
        },
        this);
}

void EndgameBox::OnOpen() {
    // Up on every opening, not only the first, and down only once the chest and the tracks have
    // paid: a Play on the chest info screen before that would close this screen with a full
    // chest unpaid, and the next win would clear its stored claim.
    if (Engine::GameObject* b = block.Get()) b->SetActive(true);
    // The widgets count this level first, so the entrance below sees this opening's pen track.
    if (UI::LevelChest* chest = levelChest.Get()) chest->OnOpen();
    if (UI::ReachLevelBase* pen = reachPencil.Get()) pen->OnOpen();
    if (UI::ReachLevelBase* bg = reachBg.Get()) bg->OnOpen();

    FeatureBox::OnOpen();
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("PopupWin");
    // The label is set before ClassicNextLevel moves the stored level on by one, hence the + 2: a
    // stored 9 gives "Level 11". Swapping the two would show a number one too high.
    if (Vantix::Tools::UI::SimpleButton* next = nextButton.Get())
        next->SetText("Level " + std::to_string(DataManager::Get_CurrentLevel() + 2));
    EndLevelPlay::Get().ClassicNextLevel();

    if (Vantix::Tools::UI::SimpleButton* next = nextButton.Get()) Hide(next->transform());
    for (UI::ReachLevelBase* track : {reachPencil.Get(), reachBg.Get()}) {
        if (!track) continue;
        Hide(track->thisTransform.Get());
        if (Engine::Transform* reward = track->rewardTransform.Get()) {
            Hide(reward);
            // The entrance leaves the icon tilted at -25 degrees, so a reopened screen has to
            // straighten it for the tilt to play again.
            reward->SetLocalEulerAngles(Engine::Vector3::Zero());
        }
    }
    if (UI::LevelChest* chest = levelChest.Get()) Hide(chest->thisTransform.Get());
    firstDelay = 0.15f;
    UI::ReachLevelBase* pen = reachPencil.Get();
    // A finished pen track leaves its slot empty, so the background track moves up from 0.30 to
    // 0.15 s.
    secondDelay = pen && pen->Done() ? 0.15f : 0.30f;
}

void EndgameBox::OnClose() {
    FeatureBox::OnClose();
}

void EndgameBox::PlayAnimation() {
    auto seq = Engine::Motion::NewSequence(this);
    seq.Ease(Engine::Ease::Linear);
    if (UI::LevelChest* chest = levelChest.Get())
        if (Engine::Transform* root = chest->thisTransform.Get())
            seq.Insert(0, Engine::Motion::Scale(root, 1.1f, 0.3f)
                              .From(Engine::Vector3::Zero())
                              .Ease(Engine::Ease::OutBack));
    AddTrackEntrance(seq, reachPencil.Get(), firstDelay);
    AddTrackEntrance(seq, reachBg.Get(), secondDelay);
    // Filling starts only after the slowest entrance; with a second delay of 0.30 that is the tilt
    // ending at 1.0 s.
    seq.OnComplete([this] { Progress(); });
}

void EndgameBox::Progress() {
    if (UI::LevelChest* chest = levelChest.Get()) chest->Progress(duration);
    if (UI::ReachLevelBase* pen = reachPencil.Get()) pen->Progress(duration);
    if (UI::ReachLevelBase* bg = reachBg.Get()) bg->Progress(duration);
    // The wait equals the time given to the widgets, so payment follows the filling.
    Invoke("NextStep", duration, [this] { NextStep(); });
}

void EndgameBox::NextStep() {
    if (UI::LevelChest* chest = levelChest.Get()) chest->Reward();
    if (UI::ReachLevelBase* pen = reachPencil.Get()) pen->Reward();
    if (UI::ReachLevelBase* bg = reachBg.Get()) bg->Reward();
    Vantix::Tools::UI::SimpleButton* next = nextButton.Get();
    if (!next) {
        // With no button there is no tween to wait for, so the block is lifted at once.
        DisableBlock();
        return;
    }
    Engine::Motion::Scale(next->transform(), 1.0f, 0.3f).Ease(Engine::Ease::OutBack).OnComplete([this] {
        DisableBlock();
    });
}

void EndgameBox::DisableBlock() {
    if (Engine::GameObject* b = block.Get()) b->SetActive(false);
    if (Vantix::Tools::UI::SimpleButton* next = nextButton.Get()) next->PlaySpecialEffect();
}

void EndgameBox::NextButton() {
    // The next level is requested before the ad and before this screen closes.
    EndLevelPlay::Get().ClassicPlayNext();
    if (DataManager::CanShowInter()) EndLevelAds::Interstitial("NextLevel");
    Close();
}

void EndgameBox::LevelChestButton() {
    Vantix::ScreenManager::OpenScreen<LevelChestInfoEndgameBox>();
}

void EndgameBox::NextGame() {
    // Same as NextButton but with no interstitial.
    EndLevelPlay::Get().ClassicPlayNext();
    Close();
}

}  // namespace Ostrel::Box
