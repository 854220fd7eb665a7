#pragma once

#include <optional>

#include "engine/time/Routine.h"
#include "framework/singletons/Singleton.h"
#include "sdk/review/ReviewManager.h"

// Asks the store for an in-app review and marks the player record as reviewed once the review
// flow has run without error. Nothing starts it by itself: a caller starts the routines.
class InAppReviewObject : public Singleton<InAppReviewObject> {
public:
    Sdk::Review::IReviewManager* _reviewManager = nullptr;
    std::optional<Sdk::Review::PlayReviewInfo> _playReviewInfo;

    void Start() override;

    static Engine::Routine GetPlayReviewInfo(InAppReviewObject* self);
    static Engine::Routine StartReviewFlow(InAppReviewObject* self);
    void StartReview();
};
