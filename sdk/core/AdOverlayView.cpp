/*
 * Draws the simulated ads over the game from the state that AdOverlay keeps. Awake builds the
 * whole widget tree once and leaves its three parts hidden; Update then switches them on or off
 * and rewrites their texts. The full-screen part is polled on every frame, while the strips are
 * read again only when their version number has moved. The close button goes back to AdOverlay, so
 * the view itself never ends a show. Pauses and resumes are passed on to the local ad kit, except
 * those that belong to a full-screen ad.
 */
#include "sdk/core/AdOverlayView.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "sdk/Registry.h"
#include "sdk/adkit/LocalAdKit.h"
#include "sdk/core/AdOverlay.h"

namespace Sdk {
namespace {

namespace UI = Engine::UI;

constexpr float kBannerHeight = 160;
constexpr float kCollapsibleHeight = 480;

// Changes a leading lower-case ASCII letter only; empty text, or text that starts with anything
// else, comes back as it was.
std::string Capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

}  // namespace

void AdOverlayView::Awake() {
    Engine::Canvas* canvas = UI::NewCanvas("Ad overlay", SortingOrder, transform());

    Engine::Image* backdrop = UI::NewImage("Full-screen ad", canvas->transform(), {1080, 1920},
                                           Engine::Color(0.08f, 0.08f, 0.1f, 0.96f));
    UI::Fill(backdrop->gameObject());
    panel_ = backdrop->gameObject();
    // The panel has a canvas of its own so that its order and layer can differ from those of the
    // strips, which stay under the outer canvas at SortingOrder.
    Engine::Canvas* panelCanvas = panel_->AddComponent<Engine::Canvas>();
    panelCanvas->overrideSorting = true;
    // The highest order there is: the scene transition sorts at SortingOrder on that layer too.
    panelCanvas->sortingOrder = 32767;
    panelCanvas_ = panelCanvas;

    Engine::Image* card =
        UI::NewImage("Ad card", backdrop->transform(), {900, 900}, Engine::Color(0.95f, 0.95f, 0.9f));
    UI::Place(card->gameObject(), {0.5f, 0.5f}, {0, 80}, {900, 900});
    title_ = UI::NewLabel("Ad title", card->transform(), {820, 600}, "", 56, Engine::FontStyle::Bold);
    UI::Place(title_->gameObject(), {0.5f, 0.5f}, {0, 60}, {820, 600});
    countdown_ = UI::NewLabel("Reward countdown", backdrop->transform(), {900, 120}, "", 48,
                              Engine::FontStyle::Normal, Engine::Color::White());
    UI::Place(countdown_->gameObject(), {0.5f, 0.5f}, {0, -520}, {900, 120});

    Engine::Image* closeImage =
        UI::NewImage("Close ad", backdrop->transform(), {140, 140}, Engine::Color(0.3f, 0.3f, 0.32f));
    UI::Place(closeImage->gameObject(), {1, 1}, {-40, -40}, {140, 140}, {1, 1});
    Engine::Label* cross = UI::NewLabel("X", closeImage->transform(), {140, 140}, "X", 64,
                                        Engine::FontStyle::Bold, Engine::Color::White());
    UI::Fill(cross->gameObject());
    close_ = closeImage->gameObject()->AddComponent<Engine::Button>();
    close_->targetGraphic = closeImage;
    // This only asks for the close. The panel goes away when a later Update finds Current() empty,
    // and stays up with new texts if another ad is still showing.
    close_->onClick.AddListener([] { AdOverlay::Close(); }, this);

    Engine::Image* strip = UI::NewImage("Banner strip", canvas->transform(), {1080, kBannerHeight},
                                        Engine::Color(0.2f, 0.45f, 0.8f));
    UI::Place(strip->gameObject(), {0.5f, 0}, {0, 0}, {1080, kBannerHeight}, {0.5f, 0});
    stripLabel_ = UI::NewLabel("Banner text", strip->transform(), {1040, kBannerHeight}, "", 40,
                               Engine::FontStyle::Normal, Engine::Color::White());
    UI::Fill(stripLabel_->gameObject());
    strip_ = strip->gameObject();

    Engine::Image* mrec =
        UI::NewImage("Medium rectangle", canvas->transform(), {900, 750}, Engine::Color(0.35f, 0.6f, 0.35f));
    UI::Place(mrec->gameObject(), {0.5f, 1}, {0, -300}, {900, 750}, {0.5f, 1});
    // The text is fixed here, because Update only shows or hides the medium rectangle.
    Engine::Label* mrecLabel = UI::NewLabel("MRec text", mrec->transform(), {860, 700}, "Ad", 44,
                                            Engine::FontStyle::Normal, Engine::Color::White());
    UI::Fill(mrecLabel->gameObject());
    mrec_ = mrec->gameObject();

    // A full-screen ad covers the banner and the medium rectangle, as on a phone.
    panel_->transform()->SetAsLastSibling();
    panel_->SetActive(false);
    strip_->SetActive(false);
    mrec_->SetActive(false);
}

void AdOverlayView::Update() {
    std::optional<FullScreenView> current = AdOverlay::Current();
    panel_->SetActive(current.has_value());
    if (current) {
        // The top layer, looked up as the ad shows: layers are added as screens register.
        if (Engine::Canvas* c = panelCanvas_.Get())
            c->sortingLayerName = Engine::SortingLayer::Layers().back();
        // The store's review sheet is no ad, though it comes up the same way.
        std::string title = Capitalised(AdKindName(current->kind));
        if (current->kind != AdKind::StoreReview) title += " ad";
        if (!current->placement.empty()) title += "\n" + current->placement;
        title_->SetText(title + "\n<size=36>" + current->sdk + " " + current->unitId + "</size>");
        // The seconds are rounded up: 4.2 left reads 5, and the last fraction of a second still
        // reads 1. The number never reads 0, since at 0 the last branch takes over.
        if (!current->rewarded)
            countdown_->SetText("");
        else if (current->countdownSeconds > 0)
            countdown_->SetText(
                Engine::Format("Reward in {0} s", static_cast<int>(std::ceil(current->countdownSeconds))));
        else
            countdown_->SetText("Reward earned: close the ad");
    }

    // The strips change seldom; the overlay follows them when they do.
    const unsigned version = AdOverlay::StripsVersion();
    // stripsKnown_ forces the first pass through, whatever number the version starts at.
    // Everything below this return runs only after a strip change, so per-frame work belongs above
    // it.
    if (stripsKnown_ && version == stripsAt_) return;
    // The version was read before the strips are copied. If a strip changes in between, the next
    // frame sees a newer number and reads again; the other order could miss that change.
    stripsAt_ = version;
    stripsKnown_ = true;
    const StripView* banner = nullptr;
    const StripView* mrec = nullptr;
    // The two pointers point into this local copy, so they must not be kept beyond this call.
    std::vector<StripView> strips = AdOverlay::Strips();
    for (const StripView& s : strips) {
        // The last medium rectangle wins. Among the others the first one is kept until a
        // collapsible one replaces it: plain A, collapsible B, plain C ends with B.
        if (s.kind == AdKind::MRec)
            mrec = &s;
        else if (!banner || s.collapsible)
            banner = &s;
    }
    strip_->SetActive(banner != nullptr);
    if (banner) {
        // The strip is placed again on each change because its height depends on the banner: 480
        // when collapsible, otherwise 160.
        float height = banner->collapsible ? kCollapsibleHeight : kBannerHeight;
        UI::Place(strip_.Get(), {0.5f, 0}, {0, 0}, {1080, height}, {0.5f, 0});
        stripLabel_->SetText((banner->collapsible ? "Collapsible banner ad  " : "Banner ad  ") + banner->sdk +
                             " " + banner->unitId);
    }
    mrec_->SetActive(mrec != nullptr);
}

void AdOverlayView::OnApplicationPause(bool paused) {
    // A full-screen ad pauses the game but is the app's own screen: the app stays in the
    // foreground, and reporting it back there would call for an app-open ad on every close.
    if (paused) pausedByAd_ = AdOverlay::Current().has_value();
    // The flag is copied before it is cleared, so the resume that ends an ad's pause is dropped
    // along with the pause. What counts is whether an ad was up when the pause began, even if it
    // has gone by the resume.
    const bool byAd = pausedByAd_;
    if (!paused) pausedByAd_ = false;
    if (byAd) return;
    Registry::LocalAdKit().NotifyAppState(paused ? AdKit::AppState::Background : AdKit::AppState::Foreground);
}

}  // namespace Sdk
