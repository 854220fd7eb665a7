#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "framework/singletons/Singleton.h"
#include "sdk/adkit/AdKit.h"

namespace Tavoro {

// Shows the second ad SDK's app-open ad when the player comes back from the background, when the
// remote configuration switches it on and its capping has passed since the last one, and never
// over another full-screen ad. Keeps one app-open ad loaded and reloads it after every close.
// Created by the mediation manager once its SDK has started.
class OpenAdManager : public Singleton<OpenAdManager> {
public:
    static constexpr double TIMEOUT_HOURS = 4.0;

    // Shown while an app-open ad is loaded and waiting; may be absent.
    Engine::Ref<Engine::GameObject> AdLoadedStatus;
    std::string adUnitId_1;
    Engine::DateTime expireTime;
    int adIndex = 0;
    std::string currentAdsId;
    bool isFirstTime = true;
    bool isRequesting = false;
    bool isShowingAd = false;

    void OnInit() override;
    void Start() override;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void OnLoadAdComplete(const std::shared_ptr<Sdk::AdKit::FullScreenAd>& ad,
                          const std::optional<Sdk::AdKit::AdError>& error);
    void UpdateAdId(const std::string& adId) { adUnitId_1 = adId; }
    const std::string& GetAdUnitId() const { return adUnitId_1; }
    void EndLoadAd();
    void LogResponseInfo() const;
    Engine::DateTime LastTimeShow() const { return lastTimeShow_; }
    void ReloadAd();

    bool HasAd() const { return ad_ != nullptr; }

private:
    void OnAppStateChanged(Sdk::AdKit::AppState state);
    void SubscribeAd();
    void SetLoadedStatus(bool shown);
    static Engine::Routine ReloadAfterWait(OpenAdManager* self);

    Engine::DateTime lastTimeShow_;
    std::shared_ptr<Sdk::AdKit::FullScreenAd> ad_;
    bool subscribed_ = false;
};

}  // namespace Tavoro
