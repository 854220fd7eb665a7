#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "sdk/core/Event.h"
#include "sdk/core/Journal.h"

namespace Sdk::Mediation {

enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    AdNotReady = -24,
    AdAlreadyShowing = -23,
    DisplayFailed = -4205,
};
// The code's member name ("NoFill"), as the SDK reports it.
std::string_view ErrorCodeName(ErrorCode code);

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "BANNER", "INTER", "REWARDED", "MREC"
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // in USD, per impression
};

struct Reward {
    std::string label;
    int amount = 0;
};

enum class ConsentGeography { Unknown, Gdpr, Other };

struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
    std::string countryCode;
    ConsentGeography consentGeography = ConsentGeography::Unknown;
};

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
std::string_view AdViewPositionName(AdViewPosition position);

// The events of one ad format. Each hands over the unit id; DisplayFailed and LoadFailed hand over
// the error. Unless the stand-in is told otherwise they are raised on the SDK's own thread.
struct AdEvents {
    Event<std::string, AdInfo> Loaded{"Loaded"};
    Event<std::string, ErrorInfo> LoadFailed{"LoadFailed"};
    Event<std::string, AdInfo> Displayed{"Displayed"};
    Event<std::string, ErrorInfo, AdInfo> DisplayFailed{"DisplayFailed"};
    Event<std::string, AdInfo> Clicked{"Clicked"};
    Event<std::string, AdInfo> Hidden{"Hidden"};
    Event<std::string, Reward, AdInfo> RewardReceived{"RewardReceived"};
    Event<std::string, AdInfo> RevenuePaid{"RevenuePaid"};
    Event<std::string, AdInfo> Expanded{"Expanded"};
    Event<std::string, AdInfo> Collapsed{"Collapsed"};
};

// The ad-mediation SDK: banner, interstitial, rewarded and medium-rectangle ads by unit id, a
// start-up that takes time, and its own consent flow with a privacy-options form.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual Event<SdkConfiguration>& SdkInitialized() = 0;
    virtual AdEvents& BannerEvents() = 0;
    virtual AdEvents& InterstitialEvents() = 0;
    virtual AdEvents& RewardedEvents() = 0;
    virtual AdEvents& MRecEvents() = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Raises SdkInitialized once, after a delay (and after the consent form when the flow asks
    // for one). Later calls do nothing.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    // A banner is created hidden and starts loading; ShowBanner puts it on screen.
    virtual void CreateBanner(const std::string& unitId, AdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId, const std::string& placement) = 0;

    // A medium rectangle is created hidden and starts loading, at a named position or at
    // coordinates in density-independent points.
    virtual void CreateMRec(const std::string& unitId, AdViewPosition position) = 0;
    virtual void CreateMRec(const std::string& unitId, float x, float y) = 0;
    virtual void LoadMRec(const std::string& unitId) = 0;
    virtual void ShowMRec(const std::string& unitId) = 0;
    virtual void HideMRec(const std::string& unitId) = 0;
    virtual void UpdateMRecPosition(const std::string& unitId, AdViewPosition position) = 0;

    virtual float ScreenDensity() const = 0;

    // The consent flow of the start-up: when enabled and the player is in the consent region, the
    // consent form comes first and SdkInitialized follows its close.
    virtual void SetConsentFlowEnabled(bool enabled) = 0;
    virtual bool HasUserConsent() const = 0;
    // The privacy-options form that a settings screen opens; `done` gets an error when the form
    // cannot be shown (outside the consent region), else none once the player closes it.
    virtual void ShowPrivacyOptionsForm(std::function<void(std::optional<ErrorInfo>)> done) = 0;
    virtual ConsentGeography Geography() const = 0;

    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Mediation
