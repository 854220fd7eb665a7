#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class InputField;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Sdk::Review {
class IReviewManager;
struct PlayReviewInfo;
}  // namespace Sdk::Review

namespace Ostrel::Box {

// The five-star rate prompt. Fewer than five stars open the feedback panel; five stars close the
// prompt and hand the player to the store's in-app review, or to the app's store page when the
// review cannot run. Answering in any way lets interstitials play from then on.
class RateBox : public Vantix::Features::FeatureBox<RateBox> {
public:
    // The store's app-details page; the app's identifier goes in its query key "id".
    static inline std::string STORE_DETAILS_URL = "https://store.example/apps/details";

    std::vector<Engine::Ref<Engine::GameObject>> stars;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> submitButton;
    Engine::Ref<Engine::GameObject> submitBackground;
    Engine::Ref<Engine::GameObject> feedback;
    Engine::Ref<Engine::Transform> feedbackTrans;
    Engine::Ref<Engine::GameObject> starRow;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::GameObject> block;
    Engine::Ref<Engine::RectTransform> starsTrans;
    Engine::Vector2 starsStart;
    Engine::Vector2 sizeStart;
    Engine::Vector2 sizeEnd;
    Engine::Ref<Engine::RectTransform> rootRect;
    Engine::Ref<Engine::RectTransform> targetRect;
    Engine::Ref<Engine::GameObject> txtTitle;
    Engine::Vector2 starsEnd;
    Engine::Motion::Sequence feedbackSequence;
    bool animationDone = false;

    // What the review flow keeps between its steps. The flow runs on main-thread tasks that hold
    // this, not on the prompt's own routines: five stars close the prompt at once, and the
    // review must go on after it.
    struct Review {
        Sdk::Review::IReviewManager* reviewManager = nullptr;
        std::shared_ptr<Sdk::Review::PlayReviewInfo> playReviewInfo;
        // Bumped to stop a running request: a stopped one ignores its answer.
        int request = 0;
        Engine::Task<> requestTask;
    };
    std::shared_ptr<Review> review = std::make_shared<Review>();

    void OnOpen() override;
    void OnClose() override;

    void ChooseStar(int n);
    void CloseRate();
    void RateAndReview();
    void HidePopup();
    void ShowFeedback();
    void ShowFeedbackEnd();
    static void DirectlyOpen();
    static Engine::Task<> InitReview(std::shared_ptr<Review> flow, bool force);
    static Engine::Task<> LaunchReview(std::shared_ptr<Review> flow);

    // The prompt on screen, if one is; the rate-prompt step opens no second one over it.
    static RateBox* Shown();
};

}  // namespace Ostrel::Box
