/*
 * Requests a native ad once the ad kit has initialized, then copies the ad's content into
 * whichever view parts are set. Control runs from Awake, which stores the unit id, through Start
 * and RequestNativeAd to OnNativeAdLoaded. Both SDK answers pass through OnMainThread, so a
 * handler destroyed in the meantime gets no call.
 */
#include "services/ads/NativeAdHandler.h"

#include "engine/base/Log.h"
#include "sdk/Registry.h"
#include "services/ads/AdSettings.h"
#include "services/ads/OnMainThread.h"

void NativeAdHandler::Awake() {
    NativeAdUnitId = Tavoro::AdSettings::Load()->AndroidNativeAdID;
}

void NativeAdHandler::Start() {
    Sdk::Registry::AdKitSdk().Initialize(Tavoro::Ads::OnMainThread(
        this, [](NativeAdHandler& h, const Sdk::AdKit::InitializationStatus&) { h.RequestNativeAd(); }));
}

void NativeAdHandler::RequestNativeAd() {
    Sdk::Registry::AdKitSdk().LoadNativeAd(
        NativeAdUnitId, {},
        Tavoro::Ads::OnMainThread(
            this, [](NativeAdHandler& h, const std::shared_ptr<Sdk::AdKit::NativeAd>& ad,
                     const std::optional<Sdk::AdKit::AdError>& error) { h.OnNativeAdLoaded(ad, error); }));
}

void NativeAdHandler::OnNativeAdLoaded(const std::shared_ptr<Sdk::AdKit::NativeAd>& ad,
                                       const std::optional<Sdk::AdKit::AdError>& error) {
    // A failed load leaves the loading and loaded objects as they were, and no new request is made
    // from here.
    if (!ad || error) {
        Engine::Debug::Log("Native ad failed to load: " + (error ? error->message : std::string("no ad")));
        return;
    }
    Engine::Debug::Log("Native ad loaded.");
    // The shared pointer keeps the ad alive while the view shows its content.
    nativeAd_ = ad;
    nativeAdLoaded_ = true;

    Engine::Image* icon = AdIconTexture.Get();
    Engine::Label* headline = AdHeadline.Get();
    Engine::Label* body = AdDescription.Get();
    if (icon) {
        // A new sprite is assigned rather than changing the current one, which other images may
        // share.
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = sprite->path = ad->IconTexture();
        icon->sprite = sprite;
    }
    if (headline) headline->SetText(ad->Headline());
    if (body) body->SetText(ad->Body());

    using Sdk::AdKit::NativeView;
    // A part that is not set is registered as null; a refused registration is logged and the
    // remaining steps still run.
    if (!ad->RegisterView(NativeView::Icon, icon ? icon->gameObject() : nullptr))
        Engine::Debug::LogError("error registering icon");
    if (!ad->RegisterView(NativeView::Headline, headline ? headline->gameObject() : nullptr))
        Engine::Debug::LogError("error registering headline");
    if (!ad->RegisterView(NativeView::Body, body ? body->gameObject() : nullptr))
        Engine::Debug::LogError("error registering description");

    if (Engine::GameObject* loaded = AdLoaded.Get()) loaded->SetActive(true);
    if (Engine::GameObject* loading = AdLoading.Get()) loading->SetActive(false);
}
