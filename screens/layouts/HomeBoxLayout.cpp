/*
 * Builds the home screen as a tree of UI elements and registers the function that builds it. Build
 * puts a HomeBox on the root canvas, hangs the visible parts under one "Content" element, and
 * stores in the box the coin label, chest gauge and two large buttons. Presses and the panel's
 * reverse events reach the box through listeners that capture its raw pointer, so the box must
 * live as long as those listeners can fire. RegisterHomeBox keeps the shop data inside the
 * registered lambda and hands it to Build.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonWithIcon.h"
#include "screens/endlevel/LevelChestDisplay.h"
#include "screens/home/HomeBox.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "screens/layouts/HomeLayouts.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayHudLayout.h"

namespace Ostrel::Box::HomeLayout {
namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

// The level sits in the upper part of the screen in the home view, so everything that takes a
// touch lives in the top bar or the lower ~40 %.
Engine::GameObject* Build(Engine::Transform* parent, std::shared_ptr<const Data::ItemShopData> shop) {
    const Vector2 topLeft{0, 1}, topRight{1, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};
    Engine::Canvas* canvas = Layout::BoxRoot("HomeBox", parent);
    auto* box = canvas->gameObject()->AddComponent<HomeBox>();
    box->canvas = canvas;
    // The same order as the play HUDs (10), which leaves the home screen under the guide (68) and
    // the settings (70).
    box->orderInLayer = Layout::PlayHudLayout::kHudOrder;
    // `shop` came in by value, so moving it empties this call's copy and leaves the one in the
    // registered lambda intact.
    box->shopData = std::move(shop);
    Engine::GameObject* content = Layout::Group("Content", canvas->transform());
    Engine::Transform* c = content->transform();

    // Positions give an element's centre relative to its anchor: 340 wide and centred at x = 230,
    // the plate spans 60 to 400 px from the left edge.
    Engine::Image* coinPlate =
        Layout::Picture("CoinPlate", c, topLeft, {230, -150}, {340, 120}, "pill", Layout::kCard);
    EndLayout::Picture("CoinIcon", coinPlate->transform(), {0, 0.5f}, {60, 0}, {90, 90}, "coin");
    Engine::Label* coins = EndLayout::Text("CoinText", coinPlate->transform(), {0, 0.5f}, {200, 0}, {200, 90},
                                           "0", 56, Engine::FontStyle::Bold);
    // Left-aligned, so a growing number extends to the right while its first digit stays beside
    // the coin.
    coins->alignment = Engine::TextAnchor::MiddleLeft;
    coins->raycastTarget = false;
    box->coinText = coins;

    using Layout::PlayHudLayout::RoundButton;
    // The buttons are 150 px high and 180 px apart, which leaves a 30 px gap between neighbours.
    auto* setting = RoundButton("SettingButton", c, topRight, {-120, -150}, "gear");
    auto* shopButton = RoundButton("ShopButton", c, topRight, {-120, -330}, "shop");
    auto* collection = RoundButton("CollectionButton", c, topRight, {-120, -510}, "book");
    setting->onClick.AddPersistentListener([box] { box->SettingButton(); }, box);
    shopButton->onClick.AddPersistentListener([box] { box->ShopButton(); }, box);
    collection->onClick.AddPersistentListener([box] { box->CollectionButton(); }, box);

    // The chest gauge, a button to the chest's information.
    Engine::Image* chestHit = UI::NewImage("LevelChest", c, {300, 300}, Engine::Color(1, 1, 1, 0));
    // The transparent 300x300 square keeps its size as the touch area while the button works on
    // the content inside it.
    UI::Place(chestHit->gameObject(), bottom, {-330, 700}, {300, 300});
    Engine::GameObject* chestContent = EndLayout::Layer("Content", chestHit->transform());
    Engine::Image* chestIcon =
        EndLayout::Picture("Icon", chestContent->transform(), centre, {0, 30}, {220, 190}, "chest_closed");
    Engine::Image* groove =
        EndLayout::FillBar("Fill", chestContent->transform(), {0, -110}, {240, 44}, EndLayout::kOrange);
    auto* chestButton = chestHit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    chestButton->_content = chestContent->transform();
    chestButton->targetGraphic = chestIcon;
    chestButton->onClick.AddPersistentListener([box] { box->LevelChestButton(); }, box);
    // The gauge sits on the hit area, but the fill and icon it is given lie inside the content, so
    // they follow whatever the button does to that element.
    auto* gauge = chestHit->gameObject()->AddComponent<Ostrel::UI::LevelChestDisplay>();
    gauge->fill = groove;
    gauge->icon = chestIcon->transform();
    gauge->firstLevelsReward = EndLayout::kFirstLevelsReward;
    gauge->numOfLevelsPerReward = EndLayout::kNumOfLevelsPerReward;
    box->levelChest = gauge;

    auto* play =
        EndLayout::Pill("PlayButton", c, bottom, {90, 700}, {560, 200}, "Level 1", EndLayout::kGreen, 80);
    play->onClick.AddPersistentListener([box] { box->TapToPlayButton(); }, box);
    box->playButton = play;
    auto* challenge =
        EndLayout::Pill("ChallengeButton", c, bottom, {0, 420}, {700, 220}, "", Layout::kAccent, 60);
    // The pill is made with an empty caption because its two lines need different sizes, which the
    // rich text tags set here. `title` is used unchecked, so the pill must have a label even for
    // an empty caption.
    challenge->title->SetText("<size=75>Challenge</size>\n<size=48>Level 1</size>");
    challenge->onClick.AddPersistentListener([box] { box->TapToChallengeButton(); }, box);
    box->challengeButton = challenge;
    // The chest's button is assembled by hand and not through WireButton, so it has to ask for the
    // click feedback itself.
    Layout::ClickFeedback(*chestButton);

    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& scale = panel->Add<Vantix::Tweening::Panel::Scale>();
    // The target is the content and not the canvas, whose own scale fits the screen to the
    // reference size. The content grows from 92 % to full size in 0.25 s, and the reverse takes it
    // back to 92 % in 0.15 s.
    scale.target = c;
    scale.StartValue = 0.92f;
    scale.EndValue = 1.0f;
    scale.Duration = 0.25f;
    scale.EndValueReverse = 0.92f;
    scale.DurationReverse = 0.15f;
    panel->onReverseStart.AddPersistentListener([box] { box->OnCloseAnimationStart(); }, box);
    panel->onReverseComplete.AddPersistentListener([box] { box->OnCloseAnimationDone(); }, box);
    box->hasAnimation = true;
    box->UIAnimation = panel;
    return canvas->gameObject();
}

}  // namespace

void RegisterHomeBox(std::shared_ptr<const Data::ItemShopData> shop) {
    // The lambda holds its own shared pointer and passes a copy on each call, so the template can
    // be built repeatedly and the data stays alive as long as the registration does.
    Vantix::Features::RegisterBoxTemplate<HomeBox>(
        [shop](Engine::Transform* parent) { return Build(parent, shop); });
}

}  // namespace Ostrel::Box::HomeLayout
