/*
 * Runs the rating prompt and the store review behind it. OnOpen resets the prompt and requests a
 * review ahead of need; ChooseStar then either brings in the feedback panel or launches the review
 * and closes. InitReview and LaunchReview are static and share one Review object, which carries
 * the request number and the review info between them. A single reference to the open prompt,
 * cleared on close and on a world reset, is what Shown consults.
 */
#include "screens/popups/RateBox.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/data/DataManager.h"
#include "sdk/Registry.h"
#include "sdk/review/ReviewManager.h"
#include "services/ads/AdManager.h"

namespace Ostrel::Box {
namespace {

using Sdk::Review::ReviewErrorCode;

// The hook is added on the first call only. It clears the reference through this same function, so
// a world reset leaves no prompt recorded.
Engine::Ref<RateBox>& OpenPrompt() {
    static Engine::Ref<RateBox> open;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { OpenPrompt() = nullptr; });
    }
    return open;
}

// Percent-encodes bytes other than letters, digits and the four marks tested below. A space, 0x20,
// becomes %20: c >> 4 picks '2' and c & 15 picks '0'. Reading the text as unsigned char matters
// for bytes above 127, which as negative values would break both isalnum and the table index.
std::string QueryValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The centre of `target` as an anchored position of `root`: its place in `root`'s parent space.
Engine::Vector2 AnchoredPlace(Engine::RectTransform* root, Engine::RectTransform* target) {
    // The corners depend on the layout, so pending layout work is done before they are read.
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 corners[4];
    target->GetWorldCorners(corners);
    Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Engine::Vector3 local = root->InverseTransformPoint(centre);
    // The point is relative to root, so root's own position is added: with root at (10, 5) and
    // local (3, -2), the result is (13, 3).
    return Engine::Vector2{local.x, local.y} + root->anchoredPosition();
}

template <typename T>
void Active(const Engine::Ref<T>& ref, bool on) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

// A live reference is not enough: a prompt that is inactive or marked for destruction counts as
// not shown, so a new one may open.
RateBox* RateBox::Shown() {
    RateBox* box = OpenPrompt().Get();
    return box && box->gameObject()->activeInHierarchy() && !box->gameObject()->IsMarkedForDestroy()
               ? box
               : nullptr;
}

void RateBox::OnOpen() {
    FeatureBox::OnOpen();
    OpenPrompt() = this;
    // Requested on opening, so the info may be ready by the time five stars are chosen. With force
    // false, a failure is only logged.
    review->requestTask = InitReview(review, false);
    if (rootRect && targetRect) starsEnd = AnchoredPlace(rootRect.Get(), targetRect.Get());
    Active(txtTitle, true);
    Active(feedback, false);
    Active(starRow, true);
    if (Engine::RectTransform* row = starsTrans.Get()) {
        row->SetAnchoredPosition(starsStart);
        row->SetSizeDelta(sizeStart);
    }
    animationDone = false;
    if (Engine::InputField* field = inputField.Get()) field->SetText("");
    for (const auto& star : stars) Active(star, false);
    if (auto* submit = submitButton.Get()) submit->Interactable(false);
    Active(submitBackground, false);
}

void RateBox::OnClose() {
    FeatureBox::OnClose();
    // Another prompt may have taken the reference since, and its entry must stay.
    if (OpenPrompt().Get() == this) OpenPrompt() = nullptr;
}

void RateBox::ChooseStar(int n) {
    // For n = 3, stars 0 to 2 light up and 3 and 4 go dark. The size test covers a list shorter
    // than five.
    for (int k = 0; k < static_cast<int>(stars.size()) && k < 5; ++k)
        Active(stars[static_cast<size_t>(k)], k < n);
    if (n < 5)
        ShowFeedback();
    else
        RateAndReview();
}

void RateBox::ShowFeedback() {
    // Once the panel is in, a new choice below five changes only the stars and does not replay the
    // animation.
    if (animationDone) return;
    // Stays on until ShowFeedbackEnd, which also enables the submit button.
    Active(block, true);
    Active(txtTitle, false);
    Active(feedback, true);
    // animationDone is still false while the sequence runs, so a second choice in that time gets
    // here and replaces it.
    if (feedbackSequence.IsAlive()) feedbackSequence.Kill();
    feedbackSequence = Engine::Motion::NewSequence(this);
    feedbackSequence.Ease(Engine::Ease::Linear);
    if (Engine::RectTransform* row = starsTrans.Get()) {
        feedbackSequence.Join(Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(row, starsEnd, 0.2f))
                                  .Ease(Engine::Ease::OutSine));
        feedbackSequence.Join(Engine::Motion::Tween(Engine::UITweens::SizeDelta(row, sizeEnd, 0.2f))
                                  .Ease(Engine::Ease::OutSine));
    }
    if (Engine::Transform* panel = feedbackTrans.Get()) {
        panel->SetLocalScale(Engine::Vector3::Zero());
        feedbackSequence.Join(Engine::Motion::Scale(panel, 1.0f, 0.2f).Ease(Engine::Ease::OutSine));
    }
    feedbackSequence.OnComplete([this] { ShowFeedbackEnd(); });
}

void RateBox::ShowFeedbackEnd() {
    if (auto* submit = submitButton.Get()) submit->Interactable(true);
    Active(submitBackground, true);
    animationDone = true;
    Active(block, false);
}

void RateBox::RateAndReview() {
    LaunchReview(review).Forget();
    HidePopup();
}

void RateBox::HidePopup() {
    Manager::DataManager::Set_CanShowInter();
    Close();
}

void RateBox::CloseRate() {
    Manager::DataManager::Set_CanShowInter();
    Tavoro::AdManager::Instance()->ShowInterstitialAd("AfterRate");
}

void RateBox::DirectlyOpen() {
    Engine::UrlOpener::Open(STORE_DETAILS_URL + "?id=" + QueryValue(Engine::Application::Identifier()));
}

Engine::Task<> RateBox::InitReview(std::shared_ptr<Review> flow, bool force) {
    // Each call takes a new number, and the latest one wins. If the request from OnOpen holds 1
    // and a forced one takes 2, the first finds 1 against 2 after its wait and leaves without
    // touching the info.
    const int request = ++flow->request;
    // Asked of the registry each time: the run's stand-ins may have been replaced since.
    flow->reviewManager = &Sdk::Registry::ReviewManager();
    auto answer = flow->reviewManager->RequestReviewFlow();
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    Engine::Tasks::WaitAwaiter answered = Engine::Tasks::WaitUntil([answer] { return answer.IsCompleted(); });
    co_await answered;
    if (request != flow->request) co_return;
    const Sdk::Review::ReviewRequest result = *answer.Result();
    if (result.error == ReviewErrorCode::NoError && result.info) {
        flow->playReviewInfo = std::make_shared<Sdk::Review::PlayReviewInfo>(*result.info);
        co_return;
    }
    Engine::Debug::LogWarning(Engine::Format("RateBox: the review request failed: {0}",
                                             Sdk::Review::ReviewErrorCodeName(result.error)));
    // Only the forced request, made after five stars were chosen, may open the store page; the
    // early one from OnOpen must not take the player out of the game.
    if (force) DirectlyOpen();
}

Engine::Task<> RateBox::LaunchReview(std::shared_ptr<Review> flow) {
    if (!flow->playReviewInfo) {
        // Starting the forced request stops the one running: it ignores its answer.
        Engine::Task<> forced = InitReview(flow, true);
        // Kept in the shared state as the current request, in place of the one from OnOpen.
        flow->requestTask = forced;
        co_await forced;
        // The forced request failed and has opened the store page: there is nothing to launch
        // with, and a launch would only fail into a second store page.
        if (!flow->playReviewInfo) co_return;
    }
    // Copied out, so the launch has its own info and does not depend on the shared pointer that is
    // reset below.
    std::optional<Sdk::Review::PlayReviewInfo> info = *flow->playReviewInfo;
    flow->reviewManager = &Sdk::Registry::ReviewManager();
    auto launch = flow->reviewManager->LaunchReviewFlow(info);
    Engine::Tasks::WaitAwaiter launched = Engine::Tasks::WaitUntil([launch] { return launch.IsCompleted(); });
    co_await launched;
    // The info serves one launch. It is cleared before the error is looked at, so after success or
    // failure alike the next launch has to request new info.
    flow->playReviewInfo.reset();
    const ReviewErrorCode error = *launch.Result();
    if (error == ReviewErrorCode::NoError) co_return;
    Engine::Debug::LogWarning(Engine::Format("RateBox: the review could not be launched: {0}",
                                             Sdk::Review::ReviewErrorCodeName(error)));
    DirectlyOpen();
}

}  // namespace Ostrel::Box
