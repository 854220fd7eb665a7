#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"
#include "engine/tween/Anim.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Sdk::Review {
struct PlayReviewInfo;
}

namespace KQ::Rate {

// The template's own rating sheet: a panel sliding up from the bottom that asks for one to five
// stars. Fewer than five open the feedback panel; five close the sheet and launch the store's
// in-app review, or open the app's store page when the review cannot run. Closed, its canvas is
// off. Main thread only.
class RateManager : public Engine::Behaviour {
public:
    RateManager();

    // Layout values.
    std::vector<Engine::Ref<Engine::GameObject>> starsOn;  // the lit stars, in star order
    Engine::Ref<Engine::GameObject> starRow;
    Engine::Ref<Engine::GameObject> feedbackObj;
    Engine::Ref<Engine::GameObject> titleObject;
    Engine::Ref<Engine::RectTransform> container;  // the sliding panel
    Engine::Ref<Engine::Transform> topPoint;       // where the star row goes when feedback is asked
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> btnBackdrop;
    Engine::Ref<Engine::GameObject> objSubmitGray;
    Engine::Ref<Engine::GameObject> objSubmitGreen;

    std::function<void()> onCloseDone;
    float effectTime;
    Engine::Anim::Sequence sequence1;  // the slide
    Engine::Anim::Sequence sequence2;  // the feedback panel's entrance
    bool showFB = false;
    float panelHeight;  // in the panel's anchored units

    // What the review keeps between its steps. The steps run on main-thread tasks that hold this,
    // not on the sheet: five stars close the sheet at once, and the review must go on after it.
    struct Review {
        std::shared_ptr<Sdk::Review::PlayReviewInfo> info;
        // Bumped to stop a running preparation: a stopped one ignores its answer.
        int preparation = 0;
        Engine::Task<> preparing;
        // A launch is under way: another five-star tap while the sheet closes adds none.
        bool launching = false;
    };
    std::shared_ptr<Review> review = std::make_shared<Review>();

    void Start() override;
    void OnDestroy() override;

    void ShowPopup();
    void HidePopup();
    // value 0 to 4: one to five stars.
    void OnStarClick(int value);
    void ShowFeedback();
    void RateAndReview();
    // The app's page in the store.
    static void DirectlyOpen();

    // Asks the store for a review flow and keeps what it hands back; on an error opens the store
    // page when forced.
    static Engine::Task<> PrepareReview(std::shared_ptr<Review> review, bool force);
    // Launches the review with what was prepared (preparing it first, forced, when nothing is).
    static Engine::Task<> LaunchReview(std::shared_ptr<Review> review);

private:
    // Where the layout placed what the feedback moves, so each opening starts from it.
    std::optional<Engine::Vector3> starRowRest_;
    void Restore();
};

}  // namespace KQ::Rate
