/*
 * Slides the rating sheet in and out, turns a star tap into the feedback panel or a store review,
 * and runs that review in two steps. Start asks for the review information early; LaunchReview
 * uses it, or asks again when it is absent. Opening and closing share sequence1, so each stops the
 * other before it begins. The review steps are static coroutines on a shared Review record, so the
 * sheet may go while they wait.
 */
#include "template/rate/RateManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/popups/RateBox.h"
#include "sdk/Registry.h"
#include "sdk/review/ReviewManager.h"

namespace KQ::Rate {
namespace {

using Sdk::Review::ReviewErrorCode;

template <typename T>
void Active(const Engine::Ref<T>& ref, bool on) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(on);
}

void Stop(Engine::Anim::Sequence& sequence) {
    if (sequence.IsAlive()) sequence.Cancel();
}

}  // namespace

RateManager::RateManager() : effectTime(0.2f), panelHeight(852) {}

void RateManager::Start() {
    // This request is not forced: if it fails only a warning is logged, and no store page opens
    // before a five-star tap.
    review->preparing = PrepareReview(review, false);
}

// The completion callbacks capture this, so the sequences must end with the sheet. The review is
// left running, as its tasks hold their own record.
void RateManager::OnDestroy() {
    Stop(sequence1);
    Stop(sequence2);
}

void RateManager::Restore() {
    Engine::GameObject* row = starRow.Get();
    // Taken once, on the first opening, before feedback has moved the row; a later reading could
    // catch it raised or on its way.
    if (row && !starRowRest_) starRowRest_ = row->transform()->localPosition();
    // The row's tween has to end before the position is put back, or its next step would move the
    // row again.
    if (row) Engine::Anim::Cancel(row);
    Stop(sequence2);
    if (row) row->transform()->SetLocalPosition(*starRowRest_);
    if (Engine::GameObject* panel = feedbackObj.Get())
        panel->transform()->SetLocalScale(Engine::Vector3::Zero());
    Active(titleObject, true);
}

void RateManager::ShowPopup() {
    Active(objSubmitGray, true);
    Active(objSubmitGreen, false);
    for (const auto& star : starsOn) Active(star, false);
    showFB = false;
    // A second opening starts from the layout too: the star row back under the title.
    Restore();
    if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
    Engine::RectTransform* panel = container.Get();
    // Placed one panel height down, with alpha 0 set below, before the tweens start, so the sheet
    // does not show in its final place first.
    if (panel) panel->SetAnchoredPosition({panel->anchoredPosition().x, -panelHeight});

    Stop(sequence1);
    sequence1 = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    // The tween steps look the object up through a Ref each time instead of keeping a pointer, so
    // they do nothing once it is gone.
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    if (Engine::CanvasGroup* g = group.Get()) g->alpha = 0;
    sequence1.Append(Engine::Anim::Value<float>(this, 0.0f, 1.0f, effectTime, [group](float a) {
        if (Engine::CanvasGroup* g = group.Get()) g->alpha = a;
    }));
    if (panel) {
        Engine::Ref<Engine::RectTransform> slid = panel;
        sequence1.Join(Engine::Anim::Value<float>(this, -panelHeight, 0.0f, effectTime, [slid](float y) {
                           if (Engine::RectTransform* p = slid.Get())
                               p->SetAnchoredPosition({p->anchoredPosition().x, y});
                       }).SetEase(Engine::Ease::Linear));
    }
    // Only once the sheet is up does a tap beside it close it.
    sequence1.SetOnComplete([this] {
        if (Engine::Button* backdrop = btnBackdrop.Get())
            backdrop->onClick.AddListener([this] { HidePopup(); });
    });
}

// Taps beside the sheet stop counting first, so a second one cannot restart the close. Stopping
// sequence1 also ends an opening still under way, and the slide starts from where the panel is:
// caught at y -300, it runs from -300 to -852 in the same effectTime.
void RateManager::HidePopup() {
    if (Engine::Button* backdrop = btnBackdrop.Get()) backdrop->onClick.RemoveAllListeners();
    Stop(sequence1);
    sequence1 = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    if (Engine::RectTransform* panel = container.Get()) {
        Engine::Ref<Engine::RectTransform> slid = panel;
        sequence1.Append(
            Engine::Anim::Value<float>(this, panel->anchoredPosition().y, -panelHeight, effectTime,
                                       [slid](float y) {
                                           if (Engine::RectTransform* p = slid.Get())
                                               p->SetAnchoredPosition({p->anchoredPosition().x, y});
                                       })
                .SetEase(Engine::Ease::Linear));
    }
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    sequence1.Join(Engine::Anim::Value<float>(this, 1.0f, 0.0f, effectTime, [group](float a) {
        if (Engine::CanvasGroup* g = group.Get()) g->alpha = a;
    }));
    sequence1.SetOnComplete([this] {
        if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
        if (onCloseDone) onCloseDone();
    });
}

void RateManager::OnStarClick(int value) {
    Active(objSubmitGray, false);
    Active(objSubmitGreen, true);
    // A star is lit when its index is not above the value: 2 lights indices 0, 1 and 2, three
    // stars, and asks for feedback, while 4 lights all five and goes to the review. A lower second
    // choice puts the upper stars out again.
    for (size_t i = 0; i < starsOn.size(); ++i) Active(starsOn[i], value >= static_cast<int>(i));
    if (value < 4)
        ShowFeedback();
    else if (value == 4)
        RateAndReview();
}

void RateManager::ShowFeedback() {
    // Changing between low scores leaves the panel as it is; ShowPopup clears the flag.
    if (showFB) return;
    showFB = true;
    Engine::GameObject* panel = feedbackObj.Get();
    if (panel) panel->transform()->SetLocalScale(Engine::Vector3::Zero());
    Active(titleObject, false);
    Stop(sequence2);
    sequence2 = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    Engine::GameObject* row = starRow.Get();
    Engine::Transform* top = topPoint.Get();
    if (row && top)
        sequence2.Append(Engine::Anim::Move(row, top->position(), effectTime).SetEase(Engine::Ease::Linear));
    if (panel)
        sequence2.Join(
            Engine::Anim::Scale(panel, Engine::Vector3::One(), effectTime).SetEase(Engine::Ease::Linear));
}

void RateManager::RateAndReview() {
    LaunchReview(review).Forget();
    HidePopup();
}

void RateManager::DirectlyOpen() {
    // The same store page, and the same setting, as the game's own rate prompt.
    Ostrel::Box::RateBox::DirectlyOpen();
}

Engine::Task<> RateManager::PrepareReview(std::shared_ptr<Review> review, bool force) {
    // Each preparation takes the next number and keeps it. If the first holds 1 and a forced one
    // raises the count to 2, the first wakes to find 1 against 2 and leaves without touching info.
    const int preparation = ++review->preparation;
    // Asked of the registry each time: the run's stand-ins may have been replaced since.
    auto answer = Sdk::Registry::ReviewManager().RequestReviewFlow();
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    Engine::Tasks::WaitAwaiter answered = Engine::Tasks::WaitUntil([answer] { return answer.IsCompleted(); });
    co_await answered;
    if (preparation != review->preparation) co_return;
    const Sdk::Review::ReviewRequest result = *answer.Result();
    if (result.error == ReviewErrorCode::NoError && result.info) {
        review->info = std::make_shared<Sdk::Review::PlayReviewInfo>(*result.info);
        co_return;
    }
    Engine::Debug::LogWarning(Engine::Format("RateManager: the review request failed: {0}",
                                             Sdk::Review::ReviewErrorCodeName(result.error)));
    if (force) DirectlyOpen();
}

Engine::Task<> RateManager::LaunchReview(std::shared_ptr<Review> review) {
    // The information is good for one launch: a second launch with it would fail into the store
    // page over the review.
    if (review->launching) co_return;
    review->launching = true;
    // Clears the flag on every way out, the early returns included, so a failed launch does not
    // block later ones.
    struct EndLaunch {
        Review& review;
        ~EndLaunch() { review.launching = false; }
    } endLaunch{*review};
    if (!review->info) {
        // Starting the forced preparation stops the one running: it ignores its answer.
        Engine::Task<> forced = PrepareReview(review, true);
        review->preparing = forced;
        co_await forced;
        // The forced preparation failed and has opened the store page: a launch with nothing
        // would only fail into a second one.
        if (!review->info) co_return;
    }
    std::optional<Sdk::Review::PlayReviewInfo> info = *review->info;
    auto launch = Sdk::Registry::ReviewManager().LaunchReviewFlow(info);
    Engine::Tasks::WaitAwaiter launched = Engine::Tasks::WaitUntil([launch] { return launch.IsCompleted(); });
    co_await launched;
    // Dropped whatever the result, so the next launch prepares afresh.
    review->info.reset();
    const ReviewErrorCode error = *launch.Result();
    if (error == ReviewErrorCode::NoError) co_return;
    Engine::Debug::LogWarning(Engine::Format("RateManager: the review could not be launched: {0}",
                                             Sdk::Review::ReviewErrorCodeName(error)));
    DirectlyOpen();
}

}  // namespace KQ::Rate
