/*
 * Builds the reward screen, its rows and the icon bursts in code, and registers the builders as
 * templates. A builder creates the elements, adds the behaviour and wires its references to them.
 * Templates reach one another by path: the box looks up the row, the manager looks up the burst
 * and the burst looks up the icon. Register therefore has to run before these are built.
 */
#include "framework/rewards/layouts/RewardLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/AdsButton.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "framework/rewards/IconElement.h"
#include "framework/rewards/IconParticle.h"
#include "framework/rewards/IconParticleManager.h"
#include "framework/rewards/ItemInRewardBox.h"
#include "framework/rewards/RewardBox.h"
#include "framework/rewards/layouts/RowArrangement.h"

namespace RewardLayouts {

namespace UI = Engine::UI;
using Vantix::Customs::TypeIconParticle;
using Vantix::Features::Reward::ItemInRewardBox;
using Vantix::Features::Reward::RewardBox;
using Vantix::Features::Reward::RowArrangement;

namespace {

// Above the game's screens and the template's popups, so flying coins pass over everything.
constexpr int kBurstOrder = 500;
// Lower than kBurstOrder, so a burst is drawn over an open reward box.
constexpr int kBoxOrder = 120;

// The pill of the doubled claim, with the pulsing press of an ad offer.
Vantix::Tools::UI::AdsButton* OfferButton(Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                                          const std::string& caption) {
    // This image has alpha 0 and spans the whole button to take the presses; the visible pill
    // inside it has its raycast turned off.
    Engine::Image* hit = UI::NewImage("ClaimX2", parent, size, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), PopupKit::kBottom, at, size);
    Engine::GameObject* content = UI::NewElement("Content", hit->transform());
    UI::Fill(content);
    Engine::Image* pill =
        UI::NewImage("Pill", content->transform(), size, PopupKit::kOrange, PopupKit::Art("pill"));
    UI::Fill(pill->gameObject());
    pill->type = Engine::ImageType::Sliced;
    // With a 60-unit border on each side, slicing keeps the edges of the art in shape while the
    // middle stretches.
    for (float& b : pill->border) b = 60;
    pill->raycastTarget = false;
    PopupKit::Text("Caption", content->transform(), PopupKit::kCentre, {0, 4}, {size.x - 40, size.y}, caption,
                   60, Engine::FontStyle::Bold, Engine::Color::White());
    auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::AdsButton>();
    // The button is given the inner Content, not its root, so what it does to its content leaves
    // the hit area alone.
    button->_content = content->transform();
    // The pill stands as the target graphic because the hit image is invisible.
    button->targetGraphic = pill;
    return button;
}

}  // namespace

// Takes the bare name: "coin" loads sprites/rewards/coin.
std::shared_ptr<Engine::Sprite> Icon(const char* name) {
    return Engine::Sprite::Load(std::string("sprites/rewards/") + name);
}

// The tile's 220 by 260 units fit the default 250 by 300 cell of RowArrangement, leaving gaps of
// 30 and 40 units between rows of the box. A change to either size has to be weighed against the
// other.
Engine::GameObject* BuildItemRow(Engine::Transform* parent) {
    Engine::Image* tile = UI::NewImage("ItemInRewardBox", parent, {220, 260},
                                       Engine::Color(1.0f, 0.96f, 0.86f, 1), PopupKit::Art("card"));
    tile->type = Engine::ImageType::Sliced;
    for (float& b : tile->border) b = 40;
    tile->raycastTarget = false;
    auto* row = tile->gameObject()->AddComponent<ItemInRewardBox>();
    Engine::Image* icon = UI::NewImage("Icon", tile->transform(), {140, 140});
    UI::Place(icon->gameObject(), PopupKit::kCentre, {0, 30}, {140, 140});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    row->image = icon;
    // The amount starts empty; SetInfo writes it each time the row is given a record.
    row->title = PopupKit::Text("Amount", tile->transform(), PopupKit::kCentre, {0, -82}, {200, 70}, "", 52,
                                Engine::FontStyle::Bold);
    return tile->gameObject();
}

Engine::GameObject* BuildRewardBox(Engine::Transform* parent) {
    Engine::Canvas* canvas = PopupKit::Root("RewardBox", parent);
    auto* box = canvas->gameObject()->AddComponent<RewardBox>();
    box->canvas = canvas;
    box->orderInLayer = kBoxOrder;
    box->ItemTemplate = Engine::Resources::FindTemplate(ITEM_ROW);
    PopupKit::Backdrop(canvas->transform());
    Engine::Image* card = PopupKit::Card("Card", canvas->transform(), {0, 0}, {940, 1000});
    PopupKit::Text("Title", card->transform(), PopupKit::kTop, {0, -110}, {800, 110}, "Rewards", 80,
                   Engine::FontStyle::Bold);
    // Sized for the default arrangement: three tiles across take 2 * 250 + 220 = 720 of the 860
    // units, and two lines take 300 + 260 = 560, the full height. A third line, from the seventh
    // reward on, reaches beyond this area.
    Engine::GameObject* content = UI::NewElement("ItemContent", card->transform(), {860, 560});
    UI::Place(content, PopupKit::kCentre, {0, 40}, {860, 560});
    content->AddComponent<RowArrangement>();
    box->ItemContent = content->transform();

    // Both listeners hold a Ref and test it before use, so a press does nothing once the box is
    // gone.
    Engine::Ref<RewardBox> ref(box);
    auto* claim = PopupKit::Pill("Claim", card->transform(), PopupKit::kBottom, {-210, 130}, {380, 150},
                                 "Claim", PopupKit::kBlue);
    claim->onClick.AddPersistentListener([ref] {
        if (!ref) return;
        // The claim comes before the close because OnClose empties the row list that Grant walks;
        // in the other order there would be no rows left to pay.
        ref->Claim();
        ref->Close();
    });
    // Mirrors the plain claim at x 210 against -210; with both 380 wide, 40 units stay free
    // between them.
    auto* ads = OfferButton(card->transform(), {210, 130}, {380, 150}, "Claim x2");
    ads->onClick.AddPersistentListener([ref] {
        if (!ref) return;
        // Both buttons end in Grant and share its claimed_ flag, so whichever is pressed first
        // decides the factor and the other then pays nothing.
        ref->ClaimX2();
        ref->Close();
    });
    box->adsButton = ads;
    return canvas->gameObject();
}

Engine::GameObject* BuildIconElement(Engine::Transform* parent) {
    Engine::Image* image = UI::NewImage("IconElement", parent, {90, 90});
    image->preserveAspect = true;
    // Icons fly above every screen, so they must not catch presses meant for the buttons below.
    image->raycastTarget = false;
    auto* element = image->gameObject()->AddComponent<Vantix::Others::IconElement>();
    element->icon = image;
    element->rectTransform = UI::Rect(image->gameObject());
    return image->gameObject();
}

// The burst draws nothing itself. Its small rectangle is the parent of the icons, so moving it
// places the whole burst, and their scatter and flight are offsets under it.
Engine::GameObject* BuildIconParticle(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("IconParticle", parent, {10, 10});
    auto* burst = go->AddComponent<Vantix::Others::IconParticle>();
    burst->thisRect = UI::Rect(go);
    burst->element = Engine::Resources::FindTemplate(ICON_ELEMENT);
    return go;
}

Engine::GameObject* BuildIconParticleManager(Engine::Transform* parent) {
    Engine::Canvas* canvas = UI::NewCanvas("IconParticleManager", kBurstOrder, parent);
    Engine::GameObject* content = UI::NewElement("Content", canvas->transform());
    UI::Fill(content);
    auto* manager = canvas->gameObject()->AddComponent<Vantix::IconParticleManager>();
    // Content fills the overlay and is the parent of the bursts; the manager converts start and
    // target places into its space.
    manager->contentTransform = UI::Rect(content);
    manager->economicTemplate = Engine::Resources::FindTemplate(ICON_PARTICLE);
    manager->defaultSprite = Icon("coin");
    // A type needs a pair here to be shown: the manager's play calls return without a burst for a
    // type they cannot find.
    manager->matching = {{TypeIconParticle::Money, Icon("coin")},
                         {TypeIconParticle::Gem, Icon("gem")},
                         {TypeIconParticle::Key, Icon("key")},
                         {TypeIconParticle::Ticket, Icon("ticket")}};
    return canvas->gameObject();
}

void Register() {
    // The rows and icons first: the box and the bursts look their templates up when built.
    Engine::Resources::RegisterTemplate(ITEM_ROW, &BuildItemRow);
    Engine::Resources::RegisterTemplate(ICON_ELEMENT, &BuildIconElement);
    Engine::Resources::RegisterTemplate(ICON_PARTICLE, &BuildIconParticle);
    Engine::Resources::RegisterTemplate(ICON_PARTICLE_MANAGER, &BuildIconParticleManager);
    // The box is registered by its type and builder alone, which is why no path constant for it
    // stands beside the others.
    Vantix::Features::RegisterBoxTemplate<RewardBox>(&BuildRewardBox);
}

}  // namespace RewardLayouts
