#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/adkit/AdKit.h"

// Loads one native ad of the second ad SDK and fills a small ad view with its icon, headline and
// body. The view's parts are set when the scene is authored.
class NativeAdHandler : public Engine::Behaviour {
public:
    std::string NativeAdUnitId;
    Engine::Ref<Engine::Image> AdIconTexture;
    Engine::Ref<Engine::Label> AdHeadline;
    Engine::Ref<Engine::Label> AdDescription;
    Engine::Ref<Engine::GameObject> AdLoaded;
    Engine::Ref<Engine::GameObject> AdLoading;

    void Awake() override;
    void Start() override;

    bool IsLoaded() const { return nativeAdLoaded_; }

private:
    void RequestNativeAd();
    void OnNativeAdLoaded(const std::shared_ptr<Sdk::AdKit::NativeAd>& ad,
                          const std::optional<Sdk::AdKit::AdError>& error);

    std::shared_ptr<Sdk::AdKit::NativeAd> nativeAd_;
    bool nativeAdLoaded_ = false;
};
