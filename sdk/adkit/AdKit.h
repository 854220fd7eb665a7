#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Event.h"
#include "sdk/core/Journal.h"

namespace Engine {
class GameObject;
}

namespace Sdk::AdKit {

struct AdError {
    int code = 0;
    std::string domain = "local.adkit";
    std::string message;
    std::string ToString() const;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    std::string ToString() const;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class FullScreenKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AppState { Foreground, Background };

struct InitializationStatus {
    bool ready = true;
};

// Events every ad object of the SDK raises.
struct AdObjectEvents {
    Event<AdValue> OnAdPaid{"OnAdPaid"};
    Event<> OnAdImpressionRecorded{"OnAdImpressionRecorded"};
    Event<> OnAdClicked{"OnAdClicked"};
    Event<> OnAdFullScreenContentOpened{"OnAdFullScreenContentOpened"};
    Event<> OnAdFullScreenContentClosed{"OnAdFullScreenContentClosed"};
    Event<AdError> OnAdFullScreenContentFailed{"OnAdFullScreenContentFailed"};
};

// A banner view at a fixed position. A view shows what it has loaded until hidden; a request
// with the extra "collapsible" opens expanded as a collapsible banner.
class BannerView : public AdObjectEvents {
public:
    Event<> OnBannerAdLoaded{"OnBannerAdLoaded"};
    Event<AdError> OnBannerAdLoadFailed{"OnBannerAdLoadFailed"};

    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual const std::string& UnitId() const = 0;
};

// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad. It can be shown once.
class FullScreenAd : public AdObjectEvents {
public:
    virtual ~FullScreenAd() = default;
    virtual FullScreenKind Kind() const = 0;
    virtual const std::string& UnitId() const = 0;
    virtual bool CanShowAd() const = 0;
    // Rewarded kinds call `onReward` when the player has earned it.
    virtual void Show(std::function<void(Reward)> onReward = nullptr) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

enum class NativeView { Icon, Headline, Body };

class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual std::string Headline() const = 0;
    virtual std::string Body() const = 0;
    // The name of the icon texture, loadable as a sprite path.
    virtual std::string IconTexture() const = 0;
    // Registers a scene object as the clickable view of one part of the ad; false when refused.
    virtual bool RegisterView(NativeView part, Engine::GameObject* view) = 0;
    virtual void Destroy() = 0;
};

using FullScreenLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
using NativeLoadCallback = std::function<void(std::shared_ptr<NativeAd>, std::optional<AdError>)>;

// Consent API of the SDK.
enum class DebugGeography { Disabled, Eea, NotEea };
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};
struct FormError {
    int errorCode = 0;
    std::string message;
};
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
using FormCallback = std::function<void(std::optional<FormError>)>;

// The second ad SDK: banner views, full-screen ads by kind, native ads, a consent-form API and an
// application-state notifier. It raises its events on a thread of its own until told to raise
// them on the main thread.
class IAdKit {
public:
    virtual ~IAdKit() = default;

    virtual void Initialize(std::function<void(InitializationStatus)> done) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool on) = 0;
    virtual void SetIosAppPauseOnBackground(bool on) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadFullScreenAd(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                                  FullScreenLoadCallback done) = 0;
    virtual void LoadNativeAd(const std::string& unitId, const AdRequest& request,
                              NativeLoadCallback done) = 0;

    virtual Event<AppState>& AppStateChanged() = 0;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormCallback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(FormCallback done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual Journal& journal() = 0;
};

}  // namespace Sdk::AdKit
