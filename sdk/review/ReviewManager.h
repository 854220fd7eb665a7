#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::Review {

enum class ReviewErrorCode {
    NoError = 0,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
    InvalidRequest,
    PlayStoreNotFound,
};
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful request hands back and a launch takes: good for one launch.
struct PlayReviewInfo {
    std::string token;
};

struct ReviewRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<PlayReviewInfo> info;  // set exactly when there is no error
};

// The store's in-app review: ask for a review flow, then launch it with what the request gave.
// Both answer later, on the service's thread.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual Future<ReviewRequest> RequestReviewFlow() = 0;
    // An empty or already used information fails with InvalidRequest.
    virtual Future<ReviewErrorCode> LaunchReviewFlow(const std::optional<PlayReviewInfo>& info) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Review
