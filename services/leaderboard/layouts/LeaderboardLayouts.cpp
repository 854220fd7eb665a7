/*
 * Builds the leaderboard's widgets in code and registers the builders as templates. A popup
 * builder makes a root canvas, adds the popup component, lays out the card and stores the pieces
 * the popup works with in its fields, so a field left unset here is a part the popup cannot reach.
 * Row makes both the list's rows and the player's own row, which keeps the two alike. List rows
 * and reward lines are not built by the popup builders; these only look up their templates, and
 * the popups create the copies when there is data to show.
 */
#include "services/leaderboard/layouts/LeaderboardLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "framework/widgets/StateButton.h"
#include "services/leaderboard/EnterPlayerNamePopup.h"
#include "services/leaderboard/LeaderboardItem.h"
#include "services/leaderboard/LeaderboardItemSO.h"
#include "services/leaderboard/LeaderboardRewardItem.h"
#include "services/leaderboard/LeaderboardsUI.h"
#include "services/leaderboard/RewardPopup.h"
#include "template/records/config/GameConst.h"
#include "template/records/config/ItemImageSO.h"

namespace LeaderboardLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kPanel{0.93f, 0.95f, 1.0f, 1};
const Color kTabOff{0.84f, 0.87f, 0.94f, 1};
const Color kMyName = Color::White();
const Color kMyId{1.0f, 0.93f, 0.80f, 1};
const Color kGoogle{0.26f, 0.52f, 0.96f, 1};
constexpr float kRowWidth = 900;
// Six rows of 153, or 918. Derived from CELL_SIZE, which is also the height the popup reports to
// the list, so six whole rows stay in view if it changes.
constexpr float kListHeight = LeaderboardsUI::CELL_SIZE * 6;

std::shared_ptr<Engine::Sprite> BoardArt(const char* name) {
    return Engine::Sprite::Load(std::string("sprites/leaderboards/") + name);
}

// The border is kept unstretched on all four sides, so rounded ends hold their shape at other
// sizes. The image is returned to let a call wrap the one that creates it.
Engine::Image* Sliced(Engine::Image* image, float border) {
    image->type = Engine::ImageType::Sliced;
    for (float& b : image->border) b = border;
    return image;
}

// The orange ribbon with the popup's title across the card's top.
void Ribbon(Engine::Transform* card, const char* title) {
    Engine::Image* ribbon = Sliced(UI::NewImage("Ribbon", card, {640, 150}, kOrange, Art("pill")), 60);
    UI::Place(ribbon->gameObject(), kTop, {0, 0}, {640, 150});
    // Decoration only: it must not catch taps meant for what lies beneath it.
    ribbon->raycastTarget = false;
    Text("Title", ribbon->transform(), kCentre, {0, 4}, {600, 130}, title, 72, Engine::FontStyle::Bold,
         Color::White());
}

// A tab: a pill in the accent colour when on, a pale one when off, and the engine button that
// flips it.
StateButton* Tab(Engine::Transform* parent, const char* name, const char* caption, float x) {
    const Vector2 size{400, 120};
    // Fully transparent, so it draws nothing, yet it takes the taps for whichever face is showing.
    Engine::Image* hit = UI::NewImage(name, parent, size, Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), kTop, {x, -250}, size);
    auto* button = hit->gameObject()->AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    // Makes one face as a child filling the tap area. Both exist from the start, and changing the
    // tab's state only switches which one is active.
    auto face = [&](const char* stateName, Color fill, Color ink) {
        Engine::Image* pill =
            Sliced(UI::NewImage(stateName, hit->transform(), size, fill, BoardArt("tab")), 60);
        UI::Fill(pill->gameObject());
        // Leaves the tap to the clear image, which the button sits on.
        pill->raycastTarget = false;
        Text("Caption", pill->transform(), kCentre, {0, 2}, {360, 110}, caption, 52, Engine::FontStyle::Bold,
             ink);
        return pill->gameObject();
    };
    auto* tab = hit->gameObject()->AddComponent<StateButton>();
    tab->onImg = face("On", kBlue, Color::White());
    tab->offImg = face("Off", kTabOff, kSoftInk);
    // A new tab shows its off face. LeaderboardsUI sets the real state through ShowTab when it
    // opens.
    tab->onImg->SetActive(false);
    return tab;
}

// The texts and most pictures start empty, to be filled when the row is loaded with data.
Engine::GameObject* Row(Engine::Transform* parent, const char* name) {
    Engine::GameObject* go = UI::NewElement(name, parent, {kRowWidth, LeaderboardItem::ROW_HEIGHT});
    UI::Place(go, kCentre, {0, 0}, {kRowWidth, LeaderboardItem::ROW_HEIGHT});
    auto* item = go->AddComponent<LeaderboardItem>();
    // What the row draws sits in this inner container, so the row can be hidden by scaling it to
    // zero while the outer element keeps its size and place.
    Engine::GameObject* content =
        UI::NewElement("Container", go->transform(), {kRowWidth, LeaderboardItem::ROW_HEIGHT});
    UI::Fill(content);
    item->container = content->transform();
    Engine::Transform* c = content->transform();

    // Both backgrounds are handed over, and further down both sets of text colours, since the same
    // builder serves ordinary rows and the player's own.
    item->normalBg = BoardArt("row");
    item->myItemBg = BoardArt("row_me");
    item->noAvatar = BoardArt("avatar_slot");
    item->bgItem = Sliced(Picture("Bg", c, kCentre, {0, 0}, {kRowWidth - 10, 138}, item->normalBg), 45);

    // Anchored to the middle of the left edge, so x counts from there. The name's box is 380 wide
    // around 485 and its text begins at 295, clear of the avatar, which ends at 252.
    const Vector2 left{0, 0.5f};
    // Picture and number lie on the same spot, so showing both would put one over the other.
    item->rankImage = Picture("RankImage", c, left, {75, 2}, {104, 104}, nullptr);
    item->rankText =
        Text("RankText", c, left, {75, 0}, {120, 100}, "", 52, Engine::FontStyle::Bold, kSoftInk);
    item->avatarImage = Picture("Avatar", c, left, {200, 0}, {104, 104}, nullptr);
    // Later children are drawn over earlier ones: the frame goes over the avatar and reaches 11
    // past it on each side, and the flag covers its lower right corner.
    item->frameImage = Picture("Frame", c, left, {200, 0}, {126, 126}, nullptr);
    item->countryImage = Picture("Flag", c, left, {240, -38}, {54, 38}, nullptr);

    item->nameText = Text("Name", c, left, {485, 20}, {380, 64}, "", 46, Engine::FontStyle::Bold);
    item->nameText->alignment = Engine::TextAnchor::MiddleLeft;
    // A long name stays on one line instead of running down into the id.
    item->nameText->wrap = false;
    item->idText = Text("Id", c, left, {485, -30}, {380, 44}, "", 30);
    item->idText->alignment = Engine::TextAnchor::MiddleLeft;
    // Anchored to the right edge and right-aligned, so the last digits of the scores line up from
    // row to row.
    item->scoreText = Text("Score", c, {1, 0.5f}, {-150, 0}, {240, 80}, "", 50, Engine::FontStyle::Bold);
    item->scoreText->alignment = Engine::TextAnchor::MiddleRight;

    item->nameColor = kInk;
    item->idColor = kSoftInk;
    item->myNameColor = kMyName;
    item->myIdColor = kMyId;
    item->scoreColor = kBlue;
    item->leaderboardItemSO = LeaderboardItemSO::Load();
    return go;
}

}  // namespace

Engine::GameObject* BuildLeaderboardItem(Engine::Transform* parent) {
    return Row(parent, "LeaderboardItem");
}

Engine::GameObject* BuildLeaderboardsUI(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("LeaderboardsUI", parent);
    auto* popup = canvas->gameObject()->AddComponent<LeaderboardsUI>();
    popup->popupName = "LeaderboardsUI";
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Bg", canvas->transform(), {0, -20}, {980, 1640}, kPanel);
    popup->bg = card;
    // The group is on the card and not on the canvas, so Push and Pop fade the card while the
    // backdrop keeps its own alpha.
    popup->bgGroup = Group(card->gameObject());
    Engine::Transform* c = card->transform();
    Ribbon(c, "Leaderboard");
    popup->backButton = CloseCross(c, {1, 1}, {-80, -80}, "BackButton");
    popup->timeCountdownText =
        Text("TimeCountdown", c, kTop, {0, -160}, {700, 60}, "", 38, Engine::FontStyle::Normal, kSoftInk);
    // The tabs are 400 wide and centred 210 to either side, which leaves a gap of 20 between them.
    popup->weeklyButton = Tab(c, "WeeklyButton", "Weekly", -210);
    popup->globalButton = Tab(c, "GlobalButton", "Global", 210);

    // The list: a clear viewport that clips the rows and takes the drags between them.
    Engine::Image* viewport = UI::NewImage("Viewport", c, {kRowWidth + 40, kListHeight}, Color(1, 1, 1, 0));
    // The y is that of the viewport's middle: 350 down to its top edge plus half of 918 gives
    // -809. Written this way, the top edge stays put if the list's height changes.
    UI::Place(viewport->gameObject(), kTop, {0, -350 - kListHeight / 2}, {kRowWidth + 40, kListHeight});
    viewport->gameObject()->AddComponent<Engine::RectMask>();
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->viewport = UI::Rect(viewport->gameObject());
    scroll->vertical = true;
    scroll->horizontal = false;
    // Starts with no height, as there are no rows yet.
    Engine::GameObject* content = UI::NewElement("Content", viewport->transform(), {kRowWidth + 40, 0});
    scroll->SetContent(UI::Rect(content));
    auto* list = viewport->gameObject()->AddComponent<Engine::RecyclingList>();
    list->scrollRect = scroll;
    popup->scroller = list;
    // Looked up by path, so Register has to have run before this popup is built.
    popup->itemTemplate = Engine::Resources::FindTemplate(ITEM);

    // A child of the viewport and not of the content, so it does not scroll with the rows.
    // RunEffectAppear switches it off.
    Engine::GameObject* loading = UI::NewElement("Loading", viewport->transform(), {400, 300});
    UI::Place(loading, kCentre, {0, 40}, {400, 300});
    Picture("Spinner", loading->transform(), kCentre, {0, 40}, {140, 140}, BoardArt("spinner"));
    Text("Text", loading->transform(), kCentre, {0, -80}, {400, 70}, "Loading...", 44,
         Engine::FontStyle::Bold, kSoftInk);
    popup->loadingObj = loading;

    // The player's own row, under the list.
    Text("You", c, kBottom, {0, 235}, {700, 50}, "Your place", 36, Engine::FontStyle::Bold, kSoftInk);
    Engine::GameObject* mine = Row(c, "MyItem");
    // Row has placed itself at its parent's centre, so this moves it to the card's bottom.
    UI::Place(mine, kBottom, {0, 130}, {kRowWidth, LeaderboardItem::ROW_HEIGHT});
    popup->myItem = mine->GetComponent<LeaderboardItem>();
    // Out of sight until a row is loaded into it and its appear effect brings it in.
    popup->myItem->container->SetLocalScale(Engine::Vector3::Zero());
    return canvas->gameObject();
}

Engine::GameObject* BuildEnterPlayerNamePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("EnterPlayerNamePopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<EnterPlayerNamePopup>();
    popup->popupName = "EnterPlayerNamePopup";
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Bg", canvas->transform(), {0, 0}, {900, 1060});
    Engine::Transform* c = card->transform();
    Ribbon(c, "Leaderboard");
    Text("Ask", c, kTop, {0, -200}, {760, 80}, "What should we call you?", 50, Engine::FontStyle::Bold);
    Text("Hint", c, kTop, {0, -270}, {760, 60}, "Other players see it on the boards", 36,
         Engine::FontStyle::Normal, kSoftInk);

    Engine::Image* field = Sliced(
        UI::NewImage("NameInput", c, {720, 140}, Color::White(), Engine::Sprite::Load("sprites/ui/text_box")),
        40);
    UI::Place(field->gameObject(), kTop, {0, -400}, {720, 140});
    Engine::InputField* input = TextField(field, {660, 120}, "Your name", 50, 50, kGrey);
    // Keeps the typed name on a single line, as the board rows do.
    input->textComponent.Get()->wrap = false;
    input->characterLimit = 20;
    popup->nameInput = input;

    popup->updateButton = Pill("UpdateButton", c, kTop, {0, -590}, {520, 150}, "OK", kOrange, 60);
    Text("Or", c, kTop, {0, -710}, {600, 60}, "or sign in to keep your place", 36, Engine::FontStyle::Normal,
         kSoftInk);
    // This button and the next have the same place and size, so there is room to show one of them
    // at a time.
    popup->googleButton =
        Pill("GoogleButton", c, kBottom, {0, 130}, {640, 150}, "Sign in with Google", kGoogle, 52);
    popup->appleButton =
        Pill("AppleButton", c, kBottom, {0, 130}, {640, 150}, "Sign in with Apple", kInk, 52);
    return canvas->gameObject();
}

Engine::GameObject* BuildRewardItem(Engine::Transform* parent) {
    // At 220 wide, neighbouring lines in the reward popup, set 240 apart, keep a gap of 20.
    Engine::GameObject* go = UI::NewElement("LeaderboardRewardItem", parent, {220, 260});
    UI::Place(go, kCentre, {0, 0}, {220, 260});
    auto* line = go->AddComponent<LeaderboardRewardItem>();
    Engine::Image* tile = Card("Tile", go->transform(), {0, 30}, {200, 200}, kPanel);
    tile->raycastTarget = false;
    line->icon = Picture("Icon", tile->transform(), kCentre, {0, 0}, {140, 140}, nullptr);
    // The text stands in until LoadData writes the gift's amount.
    line->amountText =
        Text("Amount", go->transform(), kBottom, {0, 20}, {220, 64}, "x0", 50, Engine::FontStyle::Bold);
    line->itemImageSO = Engine::Resources::LoadAsset<ItemImageSO>(ITEM_IMAGES);
    return go;
}

Engine::GameObject* BuildRewardPopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("LeaderboardRewardPopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<RewardPopup>();
    popup->popupName = "LeaderboardRewardPopup";
    Engine::Image* cover = Backdrop(canvas->transform());
    // The whole backdrop is the close button, so a tap outside the card closes the popup.
    auto* tap = cover->gameObject()->AddComponent<SimpleButton>();
    tap->targetGraphic = cover;
    popup->closeButton = tap;
    // Made before the card, so it lies behind it. The light reaches down to y 20 and the card's
    // top edge is at 240, which hides the lowest 220 of the rays.
    Engine::Image* light =
        Picture("Light", canvas->transform(), kCentre, {0, 470}, {900, 900}, BoardArt("rays"));
    popup->lightImage = light;
    Engine::Image* card = Card("Bg", canvas->transform(), {0, -80}, {900, 640});
    // Lets a tap on the card through to the backdrop, so that it closes the popup too.
    card->raycastTarget = false;
    Engine::Transform* c = card->transform();
    Ribbon(c, "Last week");
    // Shares its centre with the light, so the rays spread from behind the gift.
    Picture("Gift", canvas->transform(), kCentre, {0, 470}, {260, 260}, Art("gift"));
    Text("Place", c, kTop, {0, -200}, {760, 70}, "You made the top three!", 46, Engine::FontStyle::Bold);
    // Lines are placed from this panel's centre. Three of them span 700 of its 780; four would
    // need 940.
    Engine::GameObject* items = UI::NewElement("ItemsPanel", c, {780, 280});
    UI::Place(items, kCentre, {0, -60}, {780, 280});
    popup->itemsPanel = items->transform();
    popup->lineTemplate = Engine::Resources::FindTemplate(REWARD_ITEM);
    popup->leaderboardItemSO = LeaderboardItemSO::Load();
    // Hangs on the canvas below the card, whose bottom edge is at -400, and is scaled by the popup
    // on its own.
    popup->claimText = Text("ClaimText", canvas->transform(), kCentre, {0, -500}, {800, 90}, "Tap to claim",
                            52, Engine::FontStyle::Bold, Color::White());
    return canvas->gameObject();
}

void Register() {
    // The popup builders find the row and the reward line by these paths, so both must be
    // registered by the time a popup is built.
    Engine::Resources::RegisterTemplate(ITEM, &BuildLeaderboardItem);
    Engine::Resources::RegisterTemplate(REWARD_ITEM, &BuildRewardItem);
    BasePopup::RegisterTemplate<LeaderboardsUI>(GameConst::Popup::LEADERBOARDS_UI, &BuildLeaderboardsUI);
    BasePopup::RegisterTemplate<EnterPlayerNamePopup>(GameConst::Popup::LEADERBOARDS_LOGIN,
                                                      &BuildEnterPlayerNamePopup);
    BasePopup::RegisterTemplate<RewardPopup>(GameConst::Popup::LEADERBOARDS_REWARD, &BuildRewardPopup);
}

}  // namespace LeaderboardLayouts
