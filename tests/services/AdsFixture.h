#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "sdk/Registry.h"
#include "sdk/adkit/LocalAdKit.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/MaxManager.h"
#include "tests/sdk/SdkFixture.h"

namespace Testing {

// Wall time that moves with the frame loop's clock, so the facade's date stamps and the engine's
// delayed calls run on one time line.
class GameTimeClock : public Engine::WallClockSource {
public:
    static constexpr std::int64_t kStart = 638'000'000'000'000'000LL;  // a day in 2022
    std::int64_t UtcTicks() override {
        if (Engine::MainThread::IsMainThread())
            last_ = kStart + static_cast<std::int64_t>(Engine::Time::UnscaledTimeAsDouble() *
                                                       Engine::DateTime::kTicksPerSecond);
        return last_.load();
    }
    std::int64_t LocalOffsetTicks(std::int64_t) override { return 0; }

private:
    std::atomic<std::int64_t> last_{kStart};
};

// Ads on the stand-ins: settings of our own, one clock, and helpers to start the mediation SDK and
// to read what reached the analytics services.
class AdsFixture : public SdkFixture {
protected:
    static constexpr const char* kInterstitial = "test-med-interstitial";
    static constexpr const char* kRewarded = "test-med-rewarded";
    static constexpr const char* kBanner = "test-med-banner";

    void SetUp() override {
        SdkFixture::SetUp();
        Engine::Resources::ClearAssetCache();
        Engine::Clock::SetSource(std::make_shared<GameTimeClock>());
        UseSettings(Settings());
    }
    void TearDown() override {
        SdkFixture::TearDown();
        Engine::Resources::ClearAssetCache();
    }

    static Tavoro::AdSettings Settings() {
        Tavoro::AdSettings s;
        s.UsingMax = true;
        s.SdkKey = "test-key";
        s.MaxAndroidBannerID = kBanner;
        s.MaxAndroidInterstitialID = kInterstitial;
        s.MaxAndroidRewardedID = kRewarded;
        s.AndroidBannerAdID = "test-kit-banner";
        s.AndroidInterstittialAdID1 = "test-kit-interstitial";
        s.AndroidRewardedAdID = "test-kit-rewarded";
        s.AndroidRewardedInterstitialAdID = "test-kit-rewarded-interstitial";
        s.AndroidAdIDTier1 = "test-kit-app-open";
        return s;
    }
    // Before the first ad manager reads them.
    static void UseSettings(const Tavoro::AdSettings& s) {
        Engine::Resources::SetAsset(Tavoro::AdSettings::ResourcePath,
                                    std::make_shared<Tavoro::AdSettings>(s));
    }

    static Sdk::Mediation::LocalMediationSdk& Med() { return Sdk::Registry::LocalMediationSdk(); }
    static Sdk::AdKit::LocalAdKit& Kit() { return Sdk::Registry::LocalAdKit(); }
    static Tavoro::AdManager& Facade() { return *Tavoro::AdManager::Instance(); }
    static MaxManager& Max() { return *MaxManager::Instance(); }

    // Both ad SDKs answer at once on the calling thread, and full-screen ads stay until closed.
    static void AnswerInline() {
        Med().SetDelivery(Sdk::Delivery::Inline);
        Kit().SetDelivery(Sdk::Delivery::Inline);
        Sdk::AdOverlay::SetAutoClose(false);
    }
    // Starts the mediation SDK and lets its first loads (0.5 s and 1 s after start-up) happen.
    void StartMediation() {
        Max().AsyncInit();
        Seconds(1.1f);
    }

    static std::vector<std::string> ProductEvents() {
        std::vector<std::string> names;
        for (const auto& e : Sdk::Registry::LocalAnalyticsClient().Events()) names.push_back(e.name);
        return names;
    }
    static std::vector<std::string> AttributionEvents() {
        std::vector<std::string> names;
        for (const auto& e : Sdk::Registry::LocalAttribution().Events()) names.push_back(e.name);
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

}  // namespace Testing
