/*
 * Builds the level-complete screen and loads the data it runs on. Build stacks a chest and two
 * reward tracks on one card, hands them to the box, and starts the box's progress animation when
 * the opening has finished. The tracks differ in type, table, caption and colour but share one
 * layout. The data travels as shared pointers: ShippedData loads them, the registered template
 * keeps copies, and the tracks of a built screen take their own.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChest.h"
#include "screens/endlevel/ReachLevelBackground.h"
#include "screens/endlevel/ReachLevelPencil.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "screens/layouts/LayoutKit.h"

namespace Ostrel::Box::EndLayout {
namespace {

using Engine::Vector2;

// The chest's coins and weights, in the order the draw walks them.
const std::vector<Vantix::Systems::PairStruct<int, float>> kChestRewards = {
    {50, 0.5f}, {100, 0.3f}, {200, 0.2f}};
constexpr float kProgressSeconds = 1.0f;
constexpr int kEndgameOrder = 50;

// The chest doesn't need the box; it is passed in so that the info button can call it.
UI::LevelChest* BuildChest(Engine::Transform* card, EndgameBox* box) {
    Engine::GameObject* root = Engine::UI::NewElement("LevelChest", card, {820, 400});
    Engine::UI::Place(root, kCentre, {0, 330}, {820, 400});
    auto* chest = root->AddComponent<UI::LevelChest>();
    chest->thisTransform = root->transform();
    chest->firstLevelsReward = kFirstLevelsReward;
    chest->numOfLevelsPerReward = kNumOfLevelsPerReward;
    // The weights add up to 1. Taken as chances they give 25 + 30 + 40 = 95 coins on average,
    // worth recomputing when an entry changes.
    chest->rewardConfig = kChestRewards;
    chest->closeChestSprite = EndLevelSprite("chest_closed");
    chest->openChestSprite = EndLevelSprite("chest_open");

    // Made before the icon and at the same spot, so the rays draw behind the chest. They start
    // hidden, and the chest widget gets the object to switch on.
    Engine::Image* rays = Picture("Particle", root->transform(), kCentre, {0, 60}, {460, 460}, "rays");
    rays->gameObject()->SetActive(false);
    chest->particle = rays->gameObject();
    // An empty holder around the crate image: the widget can move or scale the holder and swap the
    // crate's sprite independently.
    Engine::GameObject* icon = Engine::UI::NewElement("Icon", root->transform(), {300, 260});
    Engine::UI::Place(icon, kCentre, {0, 60}, {300, 260});
    chest->icon = icon->transform();
    Engine::Image* crate = Picture("Crate", icon->transform(), kCentre, {0, 0}, {300, 260}, "chest_closed");
    chest->crateImage = crate;
    chest->fill = FillBar("Fill", root->transform(), {0, -140}, {600, 56}, kOrange);

    auto* info =
        Pill("InfoButton", root->transform(), kCentre, {330, 80}, {110, 110}, "", Engine::Color(1, 1, 1, 0));
    // The pill is clear and has no caption, so this picture is all the player sees of the button.
    // Placing it under _content makes it shrink with the press, and since pictures let touches
    // through, the hit area still gets them.
    Picture("Icon", info->_content.Get(), kCentre, {0, 0}, {96, 96}, "info");
    info->onClick.AddPersistentListener([box] { box->LevelChestButton(); }, box);
    return chest;
}

// Track has to offer the fields set below. Rows are placed by y alone: the chest covers 130 to 530
// on the card, and the tracks at -60 and -350 cover -175 to 55 and -465 to -235, so nothing
// overlaps. A taller row needs these offsets changed.
template <typename Track>
Track* BuildTrack(const char* name, Engine::Transform* card, float y, const char* caption,
                  std::shared_ptr<const Data::ReachLevelSO> table,
                  std::shared_ptr<const Data::ItemShopData> shop, Engine::Color color) {
    Engine::GameObject* root = Engine::UI::NewElement(name, card, {820, 230});
    Engine::UI::Place(root, kCentre, {0, y}, {820, 230});
    auto* track = root->AddComponent<Track>();
    track->thisTransform = root->transform();
    track->reachLevelData = std::move(table);
    track->shopData = std::move(shop);
    Engine::Transform* t = root->transform();

    Engine::Label* title =
        Text("Caption", t, kCentre, {-130, 70}, {560, 60}, caption, 44, Engine::FontStyle::Bold);
    title->alignment = Engine::TextAnchor::MiddleLeft;
    // Shares the caption's rect: the caption is aligned left and the count right, which makes them
    // one line. Long texts would run into each other.
    Engine::Label* count =
        Text("ProgressText", t, kCentre, {-130, 70}, {560, 60}, "0/0", 44, Engine::FontStyle::Bold);
    count->alignment = Engine::TextAnchor::MiddleRight;
    track->progressText = count;
    track->slider = Bar("Slider", t, {-130, 0}, {560, 50}, color);
    Engine::Label* target =
        Text("TargetText", t, kCentre, {-130, -66}, {560, 56}, "", 40, Engine::FontStyle::Normal, kSoftInk);
    target->alignment = Engine::TextAnchor::MiddleLeft;
    track->targetText = target;

    // The text column spans -410 to 150 and the badge 200 to 400, which leaves a gap of 50 inside
    // the 820 wide row.
    Engine::Image* badge = Picture("Reward", t, kCentre, {300, 0}, {200, 200}, "badge");
    // The icon is a child of the badge, so animating this transform carries both.
    track->rewardTransform = badge->transform();
    track->icon = Picture("Icon", badge->transform(), kCentre, {0, 4}, {130, 130}, "");
    return track;
}

Engine::GameObject* Build(Engine::Transform* parent, const EndLevelData& data) {
    Engine::Canvas* canvas = Root("EndgameBox", parent);
    Engine::Transform* root = canvas->transform();
    auto* box = canvas->gameObject()->AddComponent<EndgameBox>();
    box->canvas = canvas;
    box->orderInLayer = kEndgameOrder;
    box->duration = kProgressSeconds;

    Cover("Backdrop", root, kDim);
    Engine::GameObject* content = Layer("Content", root);
    Engine::Transform* c = content->transform();
    Text("Header", c, kTop, {0, -250}, {1000, 150}, "Level complete!", 96, Engine::FontStyle::Bold,
         Engine::Color::White());
    Engine::Image* card = Card("Card", c, {0, 10}, {920, 1180});
    Engine::Transform* ct = card->transform();
    box->levelChest = BuildChest(ct, box);
    box->reachPencil =
        BuildTrack<UI::ReachLevelPencil>("ReachPencil", ct, -60, "New pen", data.pencil, data.shop, kBlue);
    box->reachBg = BuildTrack<UI::ReachLevelBackground>("ReachBg", ct, -350, "New background",
                                                        data.background, data.shop, kGreen);

    auto* next = Pill("NextButton", c, kBottom, {0, 250}, {640, 170}, "Level 2", kGreen, 68);
    next->useEffect = true;
    next->onClick.AddPersistentListener([box] { box->NextButton(); }, box);
    box->nextButton = next;

    // Made last and under the root, so it lies over the content and takes touches before the
    // buttons do. It is clear and starts active; the box gets the object to turn it off. It also
    // stays outside the content that scales in.
    box->block = Cover("Block", root, Engine::Color(1, 1, 1, 0))->gameObject();

    Vantix::Tweening::UIPanelAnimation* panel = Layout::PopIn(*box, canvas, c, 0.85f);
    // Progress starts after the opening, so the bars don't fill while the card is still scaling.
    panel->onComplete.AddPersistentListener([box] { box->PlayAnimation(); }, box);
    return canvas->gameObject();
}

}  // namespace

// The values follow the field order of EndLevelData. The pencil and background tables have the
// same type, so swapping them would compile and give each track the other's rewards.
EndLevelData ShippedData() {
    return {Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath),
            Engine::Resources::LoadAsset<Data::ReachLevelSO>(Data::ReachLevelSO::kPencilPath),
            Engine::Resources::LoadAsset<Data::ReachLevelSO>(Data::ReachLevelSO::kBackgroundPath)};
}

void RegisterEndgameBox(const EndLevelData& data) {
    // The data is captured by value, which keeps the assets alive for as long as the template is
    // registered.
    Vantix::Features::RegisterBoxTemplate<EndgameBox>(
        [data](Engine::Transform* parent) { return Build(parent, data); });
}

}  // namespace Ostrel::Box::EndLayout
