/*
 * Gets a review permit from the store and then launches the review with it, as two coroutines
 * linked through _playReviewInfo. GetPlayReviewInfo fills that field and starts StartReviewFlow,
 * which uses it up and reports success to UserDataMgr. Start has to run first, since both give up
 * without the manager.
 */
#include "services/store/InAppReviewObject.h"

#include "engine/base/Log.h"
#include "sdk/Registry.h"
#include "template/records/stored/UserDataMgr.h"

using Sdk::Review::ReviewErrorCode;

void InAppReviewObject::Start() {
    _reviewManager = &Sdk::Registry::ReviewManager();
}

Engine::Routine InAppReviewObject::GetPlayReviewInfo(InAppReviewObject* self) {
    if (!self->_reviewManager) co_return;
    auto request = self->_reviewManager->RequestReviewFlow();
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    Engine::WaitUntil answered{[request] { return request.IsCompleted(); }};
    co_await answered;
    const Sdk::Review::ReviewRequest answer = *request.Result();
    // An answer without an error but also without info cannot be launched, so it counts as a
    // failure.
    if (answer.error != ReviewErrorCode::NoError || !answer.info) {
        Engine::Debug::LogError(
            Engine::Format("GetPlayReviewInfo {0}", Sdk::Review::ReviewErrorCodeName(answer.error)));
        co_return;
    }
    self->_playReviewInfo = answer.info;
    self->StartCoroutine(StartReviewFlow(self));
}

Engine::Routine InAppReviewObject::StartReviewFlow(InAppReviewObject* self) {
    // Started before the first frame there is no client yet to hand anything to.
    if (!self->_reviewManager) co_return;
    auto launch = self->_reviewManager->LaunchReviewFlow(self->_playReviewInfo);
    Engine::WaitUntil launched{[launch] { return launch.IsCompleted(); }};
    co_await launched;
    // Cleared whatever the outcome, so info from one request serves one launch.
    self->_playReviewInfo.reset();
    const ReviewErrorCode error = *launch.Result();
    if (error != ReviewErrorCode::NoError) {
        Engine::Debug::LogError(
            Engine::Format("GetPlayReviewInfo {0}", Sdk::Review::ReviewErrorCodeName(error)));
        co_return;
    }
    UserDataMgr::Instance()->OnReviewComplete();
}

void InAppReviewObject::StartReview() {
    // Skips the request step and launches with whatever _playReviewInfo holds at that moment.
    StartCoroutine(StartReviewFlow(this));
}
