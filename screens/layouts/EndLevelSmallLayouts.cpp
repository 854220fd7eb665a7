/*
 * Builds the two chest info screens, the new-skin screen and the end-of-challenge screen, and
 * registers all the end-of-level templates. A builder makes a canvas, adds the box component,
 * fills its fields, lays out the pieces from the kit and connects the buttons to the box's
 * methods. Nothing is built at registration: the builders run later, when a template is asked for,
 * so whatever they need has to be captured by then. The backdrop is made before the content, so it
 * draws behind, and it stays outside the part that scales in.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/data/ItemShopData.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/LevelChestInfoHomeBox.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "screens/widgets/GiftAnimation.h"
#include "screens/widgets/WorldPanelView.h"

namespace Ostrel::Box::EndLayout {

// Declared here because no header offers these two; the signatures have to match their
// definitions, or the link fails.
void RegisterEndgameBox(const EndLevelData& data);
void RegisterLevelChestBox();

namespace {

using Engine::Vector2;
namespace Panel = Vantix::Tweening::Panel;

// Sorting orders of the screens. The info screens at 55 come out above an end screen at 50, and
// the skin screen at 65 above both.
constexpr int kEndChallengeOrder = 50;
constexpr int kInfoOrder = 55;
constexpr int kSkinOrder = 65;
constexpr int kChallengeReward = 50;

// A scale-in opening on `target`; with closing, a faster scale-out too.
Vantix::Tweening::UIPanelAnimation* PopIn(Engine::GameObject* root, Engine::Transform* target, bool closing) {
    // The component sits on the root while the scaling applies to the target, usually a child.
    // That keeps the backdrop at full size, so its edges don't pull in from the screen's. The
    // panel is returned so that a caller can add further effects or listeners.
    auto* panel = root->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& pop = panel->Add<Panel::Scale>();
    pop.target = target;
    pop.StartValue = 0.8f;
    pop.EndValue = 1.0f;
    pop.Duration = 0.25f;
    pop.UseCloseEffect = closing;
    // The reverse values are filled in either way; the closing flag above decides whether they are
    // used.
    pop.EndValueReverse = 0.8f;
    pop.DurationReverse = 0.15f;
    return panel;
}

// The gift beside the award: a skeleton that idles, then opens once, each time the screen shows.
// The skeleton is a world graphic; the panel view draws it on the screen.
void Gift(Engine::Transform* parent) {
    // Built on the first call and shared by later gifts; it is const, so one gift can't alter it
    // for another. The keys in animationSprites must match the names given to AddAnimation, as
    // they tie a sprite to each animation.
    static const std::shared_ptr<const Engine::SkeletonData> data = [] {
        auto d = std::make_shared<Engine::SkeletonData>();
        d->AddAnimation("idle", 1.0f);
        d->AddAnimation("open", 0.5f);
        Engine::SkeletonSkin& skin = d->AddSkin("default", EndLevelSprite("gift_closed"));
        skin.animationSprites["idle"] = EndLevelSprite("gift_closed");
        skin.animationSprites["open"] = EndLevelSprite("gift_open");
        return d;
    }();
    Engine::GameObject* view = Engine::UI::NewElement("Gift", parent, {220, 220});
    Engine::UI::Place(view, kCentre, {320, 10}, {220, 220});
    auto* panel = view->AddComponent<WorldPanelView>();
    // At 110 pixels per unit the 220 px view spans 2 world units, so the skeleton has to fit in a
    // 2 x 2 area.
    panel->pixelsPerUnit = 110;
    Engine::GameObject* holder = Engine::GameObject::Create("GiftFrame", view->transform());
    Engine::GameObject* gift = Engine::GameObject::Create("GiftSkeleton", holder->transform());
    auto* skeleton = gift->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    auto* animation = gift->AddComponent<Ostrel::UI::GiftAnimation>();
    animation->skeletonAnimation = skeleton;
    // The lambda holds a Ref and resolves it when the panel asks, rather than keeping a raw
    // pointer to the transform.
    Engine::Ref<Engine::Transform> root = gift->transform();
    panel->source = [root] { return root.Get(); };
}

// Both info screens share this layout. A Box type must offer the fields set below along with Play
// and Close, otherwise the template doesn't compile.
template <typename Box>
Engine::GameObject* BuildInfo(Engine::Transform* parent, const char* name) {
    Engine::Canvas* canvas = Root(name, parent);
    auto* box = canvas->gameObject()->AddComponent<Box>();
    box->canvas = canvas;
    box->orderInLayer = kInfoOrder;
    box->firstLevelsReward = kFirstLevelsReward;
    box->numOfLevelsPerReward = kNumOfLevelsPerReward;

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::Image* card = Card("Card", canvas->transform(), {0, 0}, {860, 900});
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -110}, {760, 110}, "Level chest", 72, Engine::FontStyle::Bold);
    Picture("Chest", c, kCentre, {0, 110}, {340, 295}, "chest_closed");
    Engine::Label* info = Text("InfomationText", c, kCentre, {0, -130}, {720, 150}, "", 46);
    box->infomationText = info;
    auto* play = Pill("PlayButton", c, kBottom, {0, 130}, {520, 160}, "Play", kGreen, 64);
    // Play and Close share one listener, which fixes their order: Play runs while the box is still
    // open.
    play->onClick.AddPersistentListener(
        [box] {
            box->Play();
            box->Close();
        },
        box);
    auto* close = Pill("CloseButton", c, {1, 1}, {-70, -70}, {100, 100}, "X", kSoftInk, 48);
    // A circle, not a pill sliced into a square: drawn whole at its own aspect.
    if (auto* circle = dynamic_cast<Engine::Image*>(close->targetGraphic.Get())) {
        // Pill leaves borders of 74 on the image. Two of them make 148, more than this button's
        // side of 100, so slicing can't work here; the Simple type draws the sprite without using
        // borders.
        circle->sprite = EndLevelSprite("round_button");
        circle->type = Engine::ImageType::Simple;
        circle->preserveAspect = true;
    }
    close->onClick.AddPersistentListener([box] { box->Close(); }, box);

    box->hasAnimation = true;
    // No closing effect is asked for, so the card scales in but has no scale-out.
    box->UIAnimation = PopIn(canvas->gameObject(), c, false);
    return canvas->gameObject();
}

// The shop data arrives by value and is moved into the box, so the box shares ownership for as
// long as it lives.
Engine::GameObject* BuildSkin(Engine::Transform* parent, std::shared_ptr<const Data::ItemShopData> shop) {
    Engine::Canvas* canvas = Root("LevelSkinBox", parent);
    auto* box = canvas->gameObject()->AddComponent<LevelSkinBox>();
    box->canvas = canvas;
    box->orderInLayer = kSkinOrder;
    box->shopData = std::move(shop);

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::GameObject* content = Layer("Content", canvas->transform());
    Engine::Transform* c = content->transform();
    Picture("Rays", c, kCentre, {0, 180}, {900, 900}, "rays");
    box->title = Text("Title", c, kTop, {0, -330}, {1000, 150}, "New Pen", 96, Engine::FontStyle::Bold,
                      Engine::Color::White());
    Engine::Image* frame = Picture("Frame", c, kCentre, {0, 180}, {460, 460}, "badge");
    box->iconPen = Picture("IconPen", frame->transform(), kCentre, {0, 0}, {300, 300}, "");
    // Both icons are stacked at the frame's centre and start without a sprite. The background one
    // is switched off below, so the initial state matches the "New Pen" title; showing a
    // background means swapping which of the two is active.
    box->iconBg = Picture("IconBg", frame->transform(), kCentre, {0, 0}, {330, 330}, "");
    box->iconBg->gameObject()->SetActive(false);
    Gift(c);

    auto* use = Pill("UseButton", c, kCentre, {0, -330}, {560, 170}, "Use", kGreen, 68);
    use->onClick.AddPersistentListener(
        [box] {
            box->Use();
            box->Close();
        },
        box);
    auto* no =
        Pill("NoThanksButton", c, kCentre, {0, -530}, {420, 110}, "No thanks", Engine::Color(1, 1, 1, 0), 48);
    no->onClick.AddPersistentListener(
        [box] {
            box->NoThanks();
            box->Close();
        },
        box);
    // This field takes the transform, not the SimpleButton itself.
    box->nothanksButton = no->transform();

    box->hasAnimation = true;
    box->UIAnimation = PopIn(canvas->gameObject(), c, false);
    return canvas->gameObject();
}

// Unlike the other screens here, no button listener calls Close directly. The panel is built with
// a closing effect, and Close is attached to the end of that reverse animation, so the card can
// scale out before the box goes.
Engine::GameObject* BuildEndChallenge(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("EndChallengeBox", parent);
    auto* box = canvas->gameObject()->AddComponent<EndChallengeBox>();
    box->canvas = canvas;
    box->orderInLayer = kEndChallengeOrder;
    box->reward = kChallengeReward;

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::GameObject* content = Layer("Content", canvas->transform());
    Engine::Transform* c = content->transform();
    Text("Header", c, kTop, {0, -250}, {1000, 150}, "Challenge complete!", 90, Engine::FontStyle::Bold,
         Engine::Color::White());
    Engine::Image* card = Card("Card", c, {0, 120}, {820, 520});
    Picture("Coin", card->transform(), kCentre, {-140, 0}, {200, 200}, "coin");
    Engine::Label* amount = Text("RewardText", card->transform(), kCentre, {110, 0}, {340, 200}, "0", 120,
                                 Engine::FontStyle::Bold);
    amount->alignment = Engine::TextAnchor::MiddleLeft;
    box->rewardText = amount;

    auto* next = Pill("NextButton", c, kBottom, {0, 330}, {640, 170}, "Level 2", kGreen, 68);
    next->useEffect = true;
    next->onClick.AddPersistentListener([box] { box->NextButton(); }, box);
    box->nextButton = next;

    auto* panel = PopIn(canvas->gameObject(), card->transform(), true);
    // OnOpen hides the Next button; the opening brings it in.
    auto& showNext = panel->Add<Panel::Scale>();
    // This scales the button's root, while the press feedback works on its Content child, so the
    // two don't fight over one transform.
    showNext.target = next->transform();
    showNext.StartValue = 0;
    showNext.EndValue = 1;
    showNext.Duration = 0.3f;
    // The delay equals the card's own 0.25 s scale-in. With both started together, the button
    // begins to grow as the card settles and is full size at 0.25 + 0.3 = 0.55 s.
    showNext.Delay = 0.25f;
    showNext.UseCloseEffect = false;
    // The button's effect waits for the whole opening, when the button has reached full scale.
    panel->onComplete.AddPersistentListener([next] { next->PlaySpecialEffect(); }, next);
    panel->onReverseComplete.AddPersistentListener([box] { box->Close(); }, box);
    box->hasAnimation = true;
    box->UIAnimation = panel;
    return canvas->gameObject();
}

}  // namespace

// Call once the data is loaded, before any of these boxes is requested. The skin template copies
// the shop pointer into its lambda because the builder runs after this reference may be gone. The
// info builders need a lambda to supply their name, whereas BuildEndChallenge already has the
// expected signature.
void RegisterEndLevelBoxes(const EndLevelData& data) {
    RegisterEndgameBox(data);
    RegisterLevelChestBox();
    Vantix::Features::RegisterBoxTemplate<LevelChestInfoHomeBox>([](Engine::Transform* parent) {
        return BuildInfo<LevelChestInfoHomeBox>(parent, "LevelChestInfoHomeBox");
    });
    Vantix::Features::RegisterBoxTemplate<LevelChestInfoEndgameBox>([](Engine::Transform* parent) {
        return BuildInfo<LevelChestInfoEndgameBox>(parent, "LevelChestInfoEndgameBox");
    });
    Vantix::Features::RegisterBoxTemplate<LevelSkinBox>(
        [shop = data.shop](Engine::Transform* parent) { return BuildSkin(parent, shop); });
    Vantix::Features::RegisterBoxTemplate<EndChallengeBox>(&BuildEndChallenge);
}

}  // namespace Ostrel::Box::EndLayout
