#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "framework/singletons/Singleton.h"
#include "sdk/analytics/App.h"
#include "services/analytics/ITrackingObject.h"

namespace Tavoro {

// The product-analytics back end. AsyncInit registers it with the facade at once and starts the
// service's dependency check; the check answers on a worker thread, which configures the service
// and then, on the main thread, resumes the push-messaging and remote-configuration managers when
// they wait for it. Events given before the check ends go to the service as they come.
class FirebaseAnalyticsObj : public Singleton<FirebaseAnalyticsObj>, public ITrackingObject {
public:
    void AsyncInit();

    // Written on the check's worker thread, read on the main thread.
    bool IsInitialized() const { return state_->firebaseInitialized.load(); }
    bool IsCheckingDependency() const { return state_->isCheckingDependency.load(); }

    void AnalyticsLevelUp(int level) override;
    void AnalyticsCompleteTutorial() override;
    void AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType, const std::string& placement,
                      const std::string& errorMsg, const std::string& addInfo) override;
    void AnalyticsEvent(const std::string& eventName, const std::string& data) override;
    void AnalyticsInitIronSourceSDK(const std::string& appKey) override;
    void AnalyticsEarnVirtual(int itemId, int number) override;
    void AnalyticsSpendVirtual(int itemId, int number) override;
    void AnalyticsEarnVirtual(const std::string& itemId, int number) override;
    void AnalyticsSpendVirtual(const std::string& itemId, int number) override;
    void AnalyticsReceiveFreeGift(bool x2) override;
    void SetUserID(const std::string& userId) override;
    void AnalyticsEventWithParameter(const std::string& name,
                                     const std::vector<MParameter>& parameters) override;
    void AnalyticsAdRevenue(EMediationType mediationType, const std::string& network, const std::string& adId,
                            const std::string& adType, const std::string& adPlacement, double revenue,
                            const std::string& currency) override;

    // "ad_info" is cut to this many characters for the product-analytics service.
    static constexpr size_t kAdInfoLimit = 90;

    void OnDestroy() override;

private:
    // Shared with the check's continuation, which may still run on its worker when the component
    // is already gone.
    struct State {
        std::atomic<bool> firebaseInitialized{false};
        std::atomic<bool> isCheckingDependency{false};
        std::optional<Sdk::Analytics::AppHandle> app;
    };
    static void ContinueCheck(const std::shared_ptr<State>& state, Engine::Ref<FirebaseAnalyticsObj> self,
                              Sdk::Analytics::DependencyStatus status);
    static void InitializeFirebase(const std::shared_ptr<State>& state,
                                   Engine::Ref<FirebaseAnalyticsObj> self);
    static void HandOver(Engine::Ref<FirebaseAnalyticsObj> self);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tavoro
