/*
 * Builds the shop's whole object tree in code and registers the two templates that its flying
 * effects spawn. Register has to run before BuildShop, because BuildShop looks the coin and
 * item-icon templates up by the paths that Register filled in. BuildShop makes the canvas and the
 * scene component first, then passes panel transforms to the helper functions, which create the
 * cards and wire each component to its pictures, labels and buttons. What the scene needs later is
 * stored in its public fields along the way.
 */
#include "template/shop/layouts/ShopLayouts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "template/lobby/TopBar.h"
#include "template/lobby/layouts/LobbyLayouts.h"
#include "template/records/config/ItemImageSO.h"
#include "template/shop/ItemCard.h"
#include "template/shop/ShopBox.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopScene.h"

namespace ShopLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kGreen{0.30f, 0.74f, 0.52f, 1};

// The shop cards and the flying icon both load this one path, so an item id is looked up in the
// same asset in either place.
std::shared_ptr<const ItemImageSO> ItemImages() {
    return Engine::Resources::LoadAsset<ItemImageSO>(ITEM_IMAGES);
}

// Places a picture by its offset from the parent's centre. The sprite may be null: the item icons
// start that way, and the component that owns them is handed itemImageSO as well.
Engine::Image* Picture(const char* name, Engine::Transform* parent, Vector2 at, Vector2 size,
                       std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = UI::NewImage(name, parent, size, Color::White(), std::move(sprite));
    UI::Place(image->gameObject(), kCentre, at, size);
    // Pictures lie on top of cards and buttons, so they must not catch touches aimed at the
    // control underneath.
    image->raycastTarget = false;
    return image;
}

// The box picture's states: it rocks while a box is ready.
std::shared_ptr<const Engine::AnimatorController> BoxController() {
    // The lambda runs on the first call and the static keeps its result, so later calls return the
    // same controller. The state gets no clip, which is why its length and looping are set by
    // hand.
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "FreeBox";
        Engine::AnimatorState& ready = c->AddState("Ready");
        ready.length = 1.2f;
        ready.loop = true;
        // Handed out as pointer to const, so an animator that shares the controller cannot change
        // it for the others.
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// Template factory for COIN. The coin sits at the parent's centre, so whoever spawns it decides
// where it starts by moving it.
Engine::GameObject* BuildCoin(Engine::Transform* parent) {
    Engine::Image* coin =
        UI::NewImage("Coin", parent, {80, 80}, Color::White(), Engine::Sprite::Load("sprites/rewards/coin"));
    UI::Place(coin->gameObject(), kCentre, {0, 0}, {80, 80});
    coin->raycastTarget = false;
    return coin->gameObject();
}

// Template factory for ITEM_ICON. The root is a bare element that carries ItemCard, and the
// picture is a child, so the component can be given a direct reference to the image. The sprite is
// left null here because a template does not know its item id.
Engine::GameObject* BuildItemIcon(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("ItemIcon", parent, {110, 110});
    UI::Place(go, kCentre, {0, 0}, {110, 110});
    auto* card = go->AddComponent<ItemCard>();
    card->icon = Picture("Icon", go->transform(), {0, 0}, {110, 110}, nullptr);
    card->itemImageSO = ItemImages();
    return go;
}

// Builds one purchasable card and wires its ShopItem. Positions from here on are relative to the
// card, not the panel. The item id also goes into the object's name, so id 4 gives "Item4".
void ItemCardView(ShopScene* scene, Engine::Transform* panel, Vector2 at, int itemId) {
    Engine::Image* card = Card("Item" + std::to_string(itemId), panel, at, {236, 400});
    // The card's background ignores touches; the buy button on it is the control.
    card->raycastTarget = false;
    auto* item = card->gameObject()->AddComponent<ShopItem>();
    item->itemId = itemId;
    item->shop = scene;
    item->itemImageSO = ItemImages();
    Engine::Transform* t = card->transform();
    item->icon = Picture("Icon", t, {0, 60}, {170, 170}, nullptr);
    item->numText = Text("Num", t, kTop, {0, -50}, {260, 70}, "", 50, Engine::FontStyle::Bold);
    // The button gets an empty caption because the coin and the price are placed in its _content
    // instead. The coin, 60 wide and centred at -62, covers -92 to -32, and the price box, 130
    // wide at 26, covers -39 to 91, so both fit within the pill's half width of 105.
    SimpleButton* buy = Pill("GoldButton", t, kBottom, {0, 75}, {210, 110}, "", kGreen, 44);
    Picture("Coin", buy->_content.Get(), {-62, 0}, {60, 60}, Engine::Sprite::Load("sprites/rewards/coin"));
    item->goldText = Text("Cost", buy->_content.Get(), kCentre, {26, 0}, {130, 90}, "0", 46,
                          Engine::FontStyle::Bold, Color::White());
    // Both fields point to one label, so text written through either replaces what the other
    // wrote.
    item->costText = item->goldText;
    item->goldButton = buy;
}

// Builds the free-box card at the same 236 by 400 size as the item cards, so it lines up with them
// in the gold row. Unlike those, the whole card is the button, and the box component is returned
// for the scene to keep.
TemplateShop::ShopBox* BoxCard(Engine::Transform* panel, Vector2 at) {
    Engine::Image* card = Card("FreeBox", panel, at, {236, 400}, Color(1.0f, 0.95f, 0.85f, 1));
    auto* box = card->gameObject()->AddComponent<TemplateShop::ShopBox>();
    box->bg = card;
    Engine::Transform* t = card->transform();
    Text("Title", t, kTop, {0, -50}, {220, 70}, "Free gift", 40, Engine::FontStyle::Bold);
    Engine::Image* gift = Picture("Box", t, {0, 40}, {180, 180}, Art("gift"));
    auto* animator = gift->gameObject()->AddComponent<Engine::Animator>();
    animator->SetController(BoxController());
    box->boxImg = animator;
    box->adsIcon =
        Picture("AdIcon", t, {70, 110}, {70, 70}, Engine::Sprite::Load("sprites/ui/ad_badge"))->gameObject();
    box->prepareTimeText =
        Text("Time", t, kBottom, {0, 70}, {260, 80}, "05:00", 50, Engine::FontStyle::Bold, kSoftInk);
    // The hint is 420 wide, more than the card's 236, and its offset is positive from the top edge
    // where the title's is negative, so it sticks out above the card. It takes no touches, so it
    // cannot block what it covers.
    Engine::Image* info =
        UI::NewImage("Info", t, {420, 120}, Color(0.16f, 0.17f, 0.24f, 0.92f), Art("toast"));
    UI::Place(info->gameObject(), kTop, {0, 70}, {420, 120});
    info->raycastTarget = false;
    Text("Text", info->transform(), kCentre, {0, 0}, {400, 110}, "Watch an ad for free gold", 34,
         Engine::FontStyle::Bold, Color::White());
    box->infoPanel = info->gameObject();
    auto* button = card->gameObject()->AddComponent<SimpleButton>();
    button->targetGraphic = card;
    // The card image is the button's touch surface, so it has to receive raycasts, the opposite of
    // the setting in ItemCardView.
    card->raycastTarget = true;
    box->openButton = button;
    return box;
}

// Returns the panel's transform as the parent for its cards, whose positions therefore count from
// the panel's centre. Only y varies between panels; the size is fixed at 1040 by 560.
Engine::Transform* Panel(const char* name, Engine::Transform* root, float y, const char* title) {
    Engine::GameObject* panel = UI::NewElement(name, root, {1040, 560});
    UI::Place(panel, kCentre, {0, y}, {1040, 560});
    Engine::Image* back =
        UI::NewImage("Back", panel->transform(), {1040, 560}, Color(1, 1, 1, 0.55f), Art("card"));
    UI::Fill(back->gameObject());
    // Slicing with a border of 60 on each side keeps the card art's corners in shape while the
    // middle stretches to the panel's size.
    back->type = Engine::ImageType::Sliced;
    for (float& b : back->border) b = 60;
    back->raycastTarget = false;
    Text("Title", panel->transform(), kTop, {0, -40}, {600, 80}, title, 60, Engine::FontStyle::Bold);
    return panel->transform();
}

}  // namespace

void Register() {
    // The lobby's layouts are registered too, since BuildShop takes its top bar from them.
    LobbyLayouts::Register();
    Engine::Resources::RegisterTemplate(COIN, &BuildCoin);
    Engine::Resources::RegisterTemplate(ITEM_ICON, &BuildItemIcon);
}

Engine::GameObject* BuildShop() {
    Engine::Canvas* canvas = UI::NewCanvas("ShopCanvas", 0);
    Engine::Transform* root = canvas->transform();
    Engine::Image* bg = UI::NewImage("Background", root, {1080, 1920}, Color(1.0f, 0.96f, 0.90f, 1));
    UI::Fill(bg->gameObject());
    bg->raycastTarget = false;
    // Added before any card is built, because ItemCardView stores this pointer in each ShopItem.
    auto* scene = canvas->gameObject()->AddComponent<ShopScene>();

    Engine::Transform* gold = Panel("GoldPanel", root, 330, "Gold");
    scene->goldPanel = gold;
    scene->box = BoxCard(gold, {-381, -40});
    // The box at -381 and these cards at -127, 127 and 381 form one row with a step of 254. Cards
    // are 236 wide, which leaves gaps of 18, and the outer edges at 499 stay inside the panel's
    // half width of 520. Item ids here are 1 to 3.
    for (int i = 0; i < 3; ++i)
        ItemCardView(scene, gold, {-127 + 254.0f * static_cast<float>(i), -40}, i + 1);

    Engine::Transform* items = Panel("ItemPanel", root, -290, "Tickets");
    scene->itemPanel = items;
    // Ids carry on from the gold row with 4 and 5. They must not repeat, since the scene keeps its
    // cards in a map by id.
    ItemCardView(scene, items, {-160, -40}, 4);
    ItemCardView(scene, items, {160, -40}, 5);

    Engine::GameObject* bar = LobbyLayouts::BuildTopBar(root);
    scene->topBar = bar->GetComponent<TopBar>();
    scene->topBarGroup = Group(bar);
    // Finds what Register stored under the same path constants, so a changed path has to go
    // through the constant to keep both sides matching.
    scene->coinTemplate = Engine::Resources::FindTemplate(COIN);
    scene->itemIconTemplate = Engine::Resources::FindTemplate(ITEM_ICON);
    return canvas->gameObject();
}

}  // namespace ShopLayouts
