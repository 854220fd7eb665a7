/*
 * Registers the shop popup and the templates it is filled from: pen cards, background cards and
 * the click burst. Build lays out the top bar, a preview window, two tabs and a scroll view with
 * one card grid per tab, and stores each changing part in ShopBox. The grids are left empty; the
 * box receives the card templates together with the shop data. Cards are made by one function
 * template for both card types, so PenCard and BGCard must offer the same fields and the same
 * SelectButton and UnlockButton methods.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPolyline.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/data/ItemShopData.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/ShopLayouts.h"
#include "screens/shop/BGCard.h"
#include "screens/shop/ParticleClick.h"
#include "screens/shop/PenCard.h"
#include "screens/shop/ShopBox.h"

namespace Ostrel::Box::Layout {
namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

constexpr int kShopOrder = 70;
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
const Engine::Color kBackdrop{0.93f, 0.95f, 0.99f, 1};
const Engine::Color kSoftInk{0.42f, 0.45f, 0.55f, 1};
// Used for the card itself and for the grid's cells, so the two cannot disagree.
const Vector2 kCardSize{300, 380};

// These paths are the link between registering and loading: RegisterShopBox stores the templates
// under them and Build loads them again by the same constants.
constexpr const char* kPenCardPath = "Shop/PenCard";
constexpr const char* kBGCardPath = "Shop/BGCard";
constexpr const char* kParticlePath = "Shop/ParticleClick";

std::shared_ptr<Engine::Sprite> ShopSprite(const std::string& name) {
    return Engine::Sprite::Load("sprites/shop/" + name);
}

// An empty sprite name makes an image without a sprite, for pictures chosen later such as a card's
// icon or the current pen. Proportions are kept by default, so callers that want the given size
// filled turn preserveAspect off.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                       Vector2 size, const std::string& sprite,
                       Engine::Color color = Engine::Color::White()) {
    Engine::Image* image =
        UI::NewImage(name, parent, size, color, sprite.empty() ? nullptr : ShopSprite(sprite));
    UI::Place(image->gameObject(), anchor, at, size);
    image->preserveAspect = true;
    // Pictures lie on top of hit areas, so they must let the press through to them.
    image->raycastTarget = false;
    return image;
}

Engine::Label* Text(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                    Vector2 size, const std::string& text, int fontSize, Engine::Color color = kInk) {
    Engine::Label* label = UI::NewLabel(name, parent, size, text, fontSize, Engine::FontStyle::Bold, color);
    UI::Place(label->gameObject(), anchor, at, size);
    return label;
}

// A pressable element: a clear hit area holding `Content`, which the press shrinks.
Vantix::Tools::UI::SimpleButton* Pressable(const std::string& name, Engine::Transform* parent, Vector2 anchor,
                                           Vector2 at, Vector2 size, Engine::Transform*& content) {
    // Alpha zero keeps the hit area unseen. It stays outside Content, so shrinking the content
    // during a press does not pull the touch area from under the finger.
    Engine::Image* hit = UI::NewImage(name, parent, size, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), anchor, at, size);
    Engine::GameObject* inner = Group("Content", hit->transform());
    // Handed back by reference because callers put their visuals under Content, not under the
    // button.
    content = inner->transform();
    auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->_content = content;
    button->targetGraphic = hit;
    return button;
}

// Wraps one shop sprite as an asset of its own, with the sprite at index 0, so that a label can be
// given the ad or the coin icon.
std::shared_ptr<const Engine::SpriteAsset> IconAsset(const char* name, const char* sprite) {
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->name = name;
    asset->sprites.push_back(ShopSprite(sprite));
    return asset;
}

// One card: the glow behind, the card with its frame, icon and tick, and the unlock button in
// front so a press on it is not the card's.
template <typename Card>
Engine::GameObject* BuildCard(Engine::Transform* parent, const char* name) {
    // Function statics of a template: PenCard and BGCard each get their own pair, made when the
    // first card of that type is built and shared by the later ones. They live until the program
    // ends.
    static const auto adIcon = IconAsset("Ad icon", "icon_ad");
    static const auto coinIcon = IconAsset("Coin icon", "icon_coin");
    Engine::GameObject* root = UI::NewElement(name, parent, kCardSize);
    auto* card = root->AddComponent<Card>();
    card->thisTransform = root->transform();
    card->thisRect = UI::Rect(root);

    // Built first so that it is drawn behind the card. At 356 by 440 around a card of 300 by 380
    // it shows 28 at each side and 30 above and below.
    Engine::Image* glow = Picture("Glow", root->transform(), kCentre, {0, 0}, {356, 440}, "glow");
    glow->preserveAspect = false;
    glow->gameObject()->SetActive(false);
    card->glowBorderGO = glow->gameObject();
    card->glowBorderImg = glow;

    // Filled in by Pressable on the next line; everything that should shrink with the card is then
    // parented to it.
    Engine::Transform* content = nullptr;
    auto* select = Pressable("CardButton", root->transform(), kCentre, {0, 0}, kCardSize, content);
    Engine::Image* face = Picture("CardImg", content, kCentre, {0, 0}, kCardSize, "card");
    face->preserveAspect = false;
    card->cardImg = face;
    Engine::Image* frame = Picture("Border", content, kCentre, {0, 0}, kCardSize, "frame_unowned");
    frame->preserveAspect = false;
    card->border = frame;
    // Both frames are loaded up front so that a change of ownership is just a swap of sprites. The
    // card starts with the unowned one.
    card->ownedBorder = ShopSprite("frame_owned");
    card->unOwnedBorder = ShopSprite("frame_unowned");
    // Has no sprite yet, as the item is not known while the template is built. It ends 130 above
    // the card's lower edge, just clear of the unlock button, whose top is at 122.
    card->icon = Picture("Icon", content, kCentre, {0, 45}, {210, 210}, "");
    Engine::Image* tick = Picture("Tick", content, {1, 1}, {-42, -42}, {76, 76}, "tick");
    tick->gameObject()->SetActive(false);
    card->tick = tick->gameObject();
    card->cardButton = select;
    select->onClick.AddPersistentListener([card] { card->SelectButton(); }, card);

    Engine::Transform* pill = nullptr;
    // A child of the root and not of the card's content, so it neither shrinks with the card nor
    // passes its press on to it.
    auto* unlock = Pressable("UnlockButton", root->transform(), kBottom, {0, 70}, {250, 104}, pill);
    Engine::Image* look = Picture("ButtonImage", pill, kCentre, {0, 0}, {250, 104}, "button_coin");
    look->preserveAspect = false;
    card->buttonImage = look;
    // The three looks of the button are kept on the card to be swapped into buttonImage, which
    // starts with the coin one.
    card->buttonAds = ShopSprite("button_ads");
    card->buttonCoin = ShopSprite("button_coin");
    card->buttonCoinGrey = ShopSprite("button_coin_grey");
    Engine::Label* title =
        Text("ButtonTitle", pill, kCentre, {0, 3}, {244, 100}, "", 30, Engine::Color::White());
    // The levels-left text breaks where it says, never inside "Complete N".
    title->wrap = false;
    title->lineSpacing = 0.85f;
    card->buttonTitle = title;
    card->buttonAdsAsset = adIcon;
    card->buttonCoinAsset = coinIcon;
    card->buttonGO = unlock->gameObject();
    card->btnButton = unlock;
    unlock->onClick.AddPersistentListener([card] { card->UnlockButton(); }, card);
    return root;
}

// Builds the click burst with its picture switched off. The component sits on the root, which
// stays active, so it can switch the picture on.
Engine::GameObject* BuildParticle(Engine::Transform* parent) {
    Engine::GameObject* root = UI::NewElement("ParticleClick", parent, {220, 220});
    auto* click = root->AddComponent<Ostrel::UI::ParticleClick>();
    click->thisRect = UI::Rect(root);
    click->timeDelay = 1.0f;
    Engine::Image* burst = Picture("Particle", root->transform(), kCentre, {0, 0}, {220, 220}, "burst");
    burst->gameObject()->SetActive(false);
    click->particle = burst->gameObject();
    return root;
}

// A gentle wave across the preview: the stroke the chosen pen would draw.
std::vector<Vector2> SampleStroke() {
    std::vector<Vector2> points;
    // Both ends are included, so this gives 49 points for 48 segments.
    for (int i = 0; i <= 48; ++i) {
        float t = static_cast<float>(i) / 48.0f;
        // t runs from 0 to 1: x goes from -330 to 330, and y is one and a quarter sine waves on a
        // rising line. The first point is (-330, -10). At t = 1 the sine is at its crest, so the
        // last is about (330, 40 - 10 + 30) = (330, 60), where the pen is put.
        points.push_back({-330 + 660 * t, 40 * std::sin(t * 6.2832f * 1.25f) - 10 + 30 * t});
    }
    return points;
}

// A container of cards for the scroll view: three columns from its top, as tall as its rows.
Engine::RectTransform* CardGrid(const char* name, Engine::Transform* viewport) {
    Engine::GameObject* go = UI::NewElement(name, viewport, {0, 0});
    Engine::RectTransform* rect = UI::Rect(go);
    // Stretched along the viewport's top edge with the pivot there too, so added rows extend the
    // grid downwards and the first row stays put.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* grid = go->AddComponent<Engine::GridLayout>();
    // Three columns need 3 * 300 + 2 * 36 = 972, which fits the viewport's 1020 on a canvas 1080
    // wide; a fourth would not. Seven cards make three rows: 40 + 3 * 380 + 2 * 40 + 80 = 1340
    // high.
    grid->cellSize = kCardSize;
    grid->spacing = {36, 40};
    grid->columns = 3;
    grid->paddingTop = 40;
    grid->paddingBottom = 80;
    return rect;
}

// Carries the parts of a new tab from BuildTab to Build, which copies them into the box's pen or
// background fields. The pointers own nothing; the objects belong to the scene tree.
struct Tab {
    Engine::Image* image;
    Engine::Label* title;
    Engine::GameObject* dot;
    Vantix::Tools::UI::SimpleButton* button;
};

Tab BuildTab(const char* name, Engine::Transform* parent, float x, const char* caption) {
    Engine::Image* image =
        UI::NewImage(name, parent, {470, 150}, Engine::Color::White(), ShopSprite("tab_off"));
    // At half its height below the top, the tab sits flush with the upper edge. With x at -255 and
    // 255 and a width of 470, the two tabs leave a gap of 40 between them.
    UI::Place(image->gameObject(), kTop, {x, -75}, {470, 150});
    auto* button = image->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->targetGraphic = image;
    Engine::Label* title = Text("Title", image->transform(), kCentre, {0, 0}, {440, 130}, caption, 60);
    Engine::Image* dot = Picture("Noti", image->transform(), {1, 1}, {-40, -34}, {52, 52}, "dot");
    // The dot stays hidden until the box, which receives the object, has something to announce.
    dot->gameObject()->SetActive(false);
    return {image, title, dot->gameObject(), button};
}

Engine::GameObject* Build(Engine::Transform* parent, std::shared_ptr<const Data::ItemShopData> shop) {
    Engine::Canvas* canvas = BoxRoot("ShopBox", parent);
    Engine::Transform* root = canvas->transform();
    auto* box = canvas->gameObject()->AddComponent<ShopBox>();
    box->canvas = canvas;
    box->orderInLayer = kShopOrder;
    // The parameter is this call's own shared pointer, so it can be moved on; the registered
    // builder keeps another for later calls.
    box->shopData = std::move(shop);
    // Loaded by path, so the three templates must already be registered when the shop is built.
    // RegisterShopBox sees to this by registering them before the box.
    box->penCardTemplate = Engine::Resources::LoadTemplate(kPenCardPath);
    box->bgCardTemplate = Engine::Resources::LoadTemplate(kBGCardPath);
    box->particleTemplate = Engine::Resources::LoadTemplate(kParticlePath);
    box->tabOnSprite = ShopSprite("tab_on");
    box->tabOffSprite = ShopSprite("tab_off");
    // "Backgrounds" must fit its tab in both looks.
    box->tabOnSize = 64;
    box->tabOffSize = 52;
    box->tabOnColor = kInk;
    box->tabOffColor = kSoftInk;

    Engine::Image* backdrop = UI::NewImage("Backdrop", root, {1080, 1920}, kBackdrop);
    // Replaces the 1080 by 1920 size, so taller or wider screens are covered too. The backdrop is
    // a sibling of Content, which keeps it out of the animation given to Content at the end.
    UI::Fill(backdrop->gameObject());
    Engine::GameObject* body = Group("Content", root);
    Engine::Transform* c = body->transform();

    // Top bar: close on the left, the balance on the right.
    Engine::Transform* closeContent = nullptr;
    auto* close = Pressable("CloseButton", c, {0, 1}, {110, -110}, {130, 130}, closeContent);
    Picture("Icon", closeContent, kCentre, {0, 0}, {110, 110}, "close");
    close->onClick.AddPersistentListener([box] { box->Close(); }, box);
    Engine::Image* purse = UI::NewImage("Coins", c, {360, 110}, kCard, UiSprite("pill"));
    UI::Place(purse->gameObject(), {1, 1}, {-220, -110}, {360, 110});
    purse->type = Engine::ImageType::Sliced;
    for (float& b : purse->border) b = 50;
    purse->raycastTarget = false;
    Picture("CoinIcon", purse->transform(), {0, 0.5f}, {62, 2}, {84, 84}, "icon_coin");
    Engine::Label* coins = Text("CoinText", purse->transform(), {1, 0.5f}, {-130, 2}, {220, 100}, "0", 56);
    // Right-aligned so that a longer balance grows towards the coin. The text area starts 120 from
    // the pill's left edge and the icon ends at 104.
    coins->alignment = Engine::TextAnchor::MiddleRight;
    box->coinText = coins;

    // The preview: the background seen through a rounded window, the sample stroke and the pen.
    Engine::Image* window =
        UI::NewImage("Preview", c, {1000, 560}, Engine::Color::White(), ShopSprite("panel"));
    // Covers 220 to 780 below the top edge. The tabs start at 800, so moving or resizing the
    // window means changing their offset as well.
    UI::Place(window->gameObject(), kTop, {0, -500}, {1000, 560});
    window->type = Engine::ImageType::Sliced;
    for (float& b : window->border) b = 50;
    window->raycastTarget = false;
    // Clips the window's children. The background picture is 1778 high in a window of 560, so just
    // its middle band is seen, and without the mask it would run over the top bar and the tabs.
    window->gameObject()->AddComponent<Engine::RectMask>();
    Engine::Image* backgroundPreview =
        Picture("CurrentBackground", window->transform(), kCentre, {0, 0}, {1000, 1778}, "");
    box->currentBackground = backgroundPreview;
    Engine::GameObject* strokeGo = UI::NewElement("CurrentPenTrail", window->transform(), {800, 400});
    UI::Place(strokeGo, kCentre, {0, -10}, {800, 400});
    auto* stroke = strokeGo->AddComponent<Engine::UIPolyline>();
    stroke->points = SampleStroke();
    stroke->thickness = 40;
    box->currentPenTrail = stroke;
    // The pen's tip (its sprite's lower-left corner) at the stroke's end.
    Engine::Image* pen =
        Picture("CurrentPen", strokeGo->transform(), kCentre, stroke->points.back(), {128, 128}, "");
    // Moves the pivot from the picture's middle to the pen's tip, 0.12 * 128 = about 15 in from
    // the left and bottom. The position is set again afterwards, so that the tip, and not the
    // middle, rests on the last point. Parenting the pen to the stroke keeps both in the same
    // coordinates.
    UI::Rect(pen->gameObject())->SetPivot({0.12f, 0.12f});
    UI::Rect(pen->gameObject())->SetAnchoredPosition(stroke->points.back());
    pen->preserveAspect = false;
    box->currentPen = pen;

    // Tabs over the cards' panel (which one is in front is the box's business), from under the
    // preview to the bottom, so a taller screen shows more cards.
    Engine::GameObject* tabsGo = UI::NewElement("Tabs", c, {1040, 1120});
    Engine::RectTransform* tabs = UI::Rect(tabsGo);
    // Anchored to all four sides, so the offsets decide the size: on 1080 by 1920 this gives 1040
    // by 1120, and extra screen height goes entirely to the cards.
    tabs->SetAnchors({0, 0}, {1, 1});
    tabs->SetOffsetMin({20, 0});
    tabs->SetOffsetMax({-20, -800});
    Tab penTab = BuildTab("PenTab", tabsGo->transform(), -255, "Pens");
    Tab bgTab = BuildTab("BgTab", tabsGo->transform(), 255, "Backgrounds");
    box->penTabImage = penTab.image;
    box->penTabTitle = penTab.title;
    box->penNoti = penTab.dot;
    box->penTabTrans = penTab.image->transform();
    box->bgTabImage = bgTab.image;
    box->bgTabTitle = bgTab.title;
    box->bgNoti = bgTab.dot;
    box->bgTabTrans = bgTab.image->transform();
    penTab.button->onClick.AddPersistentListener([box] { box->OpenPenShopTab(); }, box);
    bgTab.button->onClick.AddPersistentListener([box] { box->OpenBackgroundShopTab(); }, box);

    Engine::Image* panel =
        UI::NewImage("BgShop", tabsGo->transform(), {1040, 990}, Engine::Color::White(), ShopSprite("panel"));
    Engine::RectTransform* panelRect = UI::Rect(panel->gameObject());
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetOffsetMin({0, 0});
    // The tabs are 150 high but the panel starts 130 down, so they overlap by 20 and the tab in
    // front appears joined to the panel.
    panelRect->SetOffsetMax({0, -130});
    panel->type = Engine::ImageType::Sliced;
    for (float& b : panel->border) b = 50;
    panel->raycastTarget = false;
    // Panel and tabs are siblings, and the box holds the transforms of all three so that it can
    // reorder them. As built, the panel comes last and lies over both tabs.
    box->bgShopTrans = panel->transform();

    // The scroll view: a clear viewport that takes drags between the cards and clips them.
    Engine::Image* viewport =
        UI::NewImage("Viewport", panel->transform(), {1000, 900}, Engine::Color(1, 1, 1, 0));
    Engine::RectTransform* viewRect = UI::Rect(viewport->gameObject());
    viewRect->SetAnchors({0, 0}, {1, 1});
    viewRect->SetOffsetMin({10, 10});
    viewRect->SetOffsetMax({-10, -10});
    viewport->gameObject()->AddComponent<Engine::RectMask>();
    // No content is assigned here: two grids share this viewport, and the box must point the
    // scroll view at the one belonging to the open tab.
    auto* scroll = panel->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->viewport = viewRect;
    box->scrollRect = scroll;
    box->penShopContent = CardGrid("PenShopContent", viewport->transform());
    box->bgShopContent = CardGrid("BgShopContent", viewport->transform());
    // Both grids occupy the same place, so one has to be off. The pens are the ones left visible.
    box->bgShopContent->gameObject()->SetActive(false);

    // Last in Content, so bursts appear above the cards, and outside the viewport, so its mask
    // does not cut them.
    Engine::GameObject* particles = Group("ParticleContent", c);
    box->particleContent = UI::Rect(particles);

    PopIn(*box, canvas, c, 0.92f);
    return canvas->gameObject();
}

}  // namespace

// Call once at start-up, before the shop is opened. The shop data is kept alive by the registered
// builder.
void RegisterShopBox(std::shared_ptr<const Data::ItemShopData> shop) {
    Engine::Resources::RegisterTemplate(
        kPenCardPath, [](Engine::Transform* p) { return BuildCard<Ostrel::UI::PenCard>(p, "PenCard"); });
    Engine::Resources::RegisterTemplate(
        kBGCardPath, [](Engine::Transform* p) { return BuildCard<Ostrel::UI::BGCard>(p, "BGCard"); });
    Engine::Resources::RegisterTemplate(kParticlePath, &BuildParticle);
    // The lambda keeps its own pointer and gives Build a copy on each call, so the shop can be
    // built more than once from the same data.
    Vantix::Features::RegisterBoxTemplate<ShopBox>(
        [shop = std::move(shop)](Engine::Transform* parent) { return Build(parent, shop); });
}

}  // namespace Ostrel::Box::Layout
