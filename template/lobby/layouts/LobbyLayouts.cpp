/*
 * Builds the lobby's object trees in code: the screen itself, the top bar, a path step and the
 * update popup. Each builder creates the elements, adds the behaviour and then stores the parts in
 * its fields, which is how the behaviours find their buttons, labels and panels. Register makes
 * the step and popup builders available by key, and BuildLobby looks the step template up, so
 * Register has to come first. Skeleton data and animator controllers are built on first use and
 * then shared by all their users.
 */
#include "template/lobby/layouts/LobbyLayouts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupKit.h"
#include "framework/widgets/UpdatingLabel.h"
#include "screens/widgets/WorldPanelView.h"
#include "template/lobby/Character.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/MenuButton.h"
#include "template/lobby/Milestone.h"
#include "template/lobby/TopBar.h"
#include "template/lobby/UpdatePopup.h"

namespace LobbyLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kAccent{0.94f, 0.28f, 0.44f, 1};

std::shared_ptr<Engine::Sprite> LobbyArt(const std::string& name) {
    return Engine::Sprite::Load("sprites/lobby/" + name);
}

// A skeleton drawn on a UI element: the graphic is a world object that the element redraws.
Engine::SkeletonAnimation* SkeletonView(const char* name, Engine::Transform* parent, Vector2 at, Vector2 size,
                                        float pixelsPerUnit,
                                        std::shared_ptr<const Engine::SkeletonData> data) {
    // Three objects are nested: the UI element, a frame under it, and the skeleton under the
    // frame. The panel component on the outer element is told what to draw through its source
    // callback.
    Engine::GameObject* view = UI::NewElement(name, parent, size);
    UI::Place(view, kCentre, at, size);
    auto* panel = view->AddComponent<Ostrel::Box::WorldPanelView>();
    panel->pixelsPerUnit = pixelsPerUnit;
    Engine::GameObject* holder = Engine::GameObject::Create(std::string(name) + "Frame", view->transform());
    Engine::GameObject* graphic =
        Engine::GameObject::Create(std::string(name) + "Skeleton", holder->transform());
    auto* skeleton = graphic->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    // The callback holds a Ref, so it returns whatever the Ref gives at that moment instead of a
    // pointer that may have gone stale.
    Engine::Ref<Engine::Transform> root = graphic->transform();
    panel->source = [root] { return root.Get(); };
    return skeleton;
}

std::shared_ptr<const Engine::AnimatorController> MilestoneController() {
    // A function-local static is built once, on the first call, and every milestone then shares
    // the controller. It is handed out as const because a change would reach all of them.
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "Milestone";
        Engine::AnimatorState& idle = c->AddState("Idle");
        idle.length = 1;
        idle.loop = true;
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// The back button's states: at rest, and the pulse that shows where to go back.
std::shared_ptr<const Engine::AnimatorController> BackButtonController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "BackButton";
        Engine::AnimatorState& idle = c->AddState("Normal");
        idle.length = 1;
        idle.loop = true;
        // The state is named by the same constant that HighlightButtonBack plays. It loops, so the
        // pulse repeats every 0.6 seconds until the animator plays another state.
        Engine::AnimatorState& highlight = c->AddState(TopBar::HIGHLIGHT_STATE);
        highlight.length = 0.6f;
        highlight.loop = true;
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

SimpleButton* IconButton(const char* name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                         std::shared_ptr<Engine::Sprite> icon, const std::string& caption, Color color) {
    // The icon and caption go under the button's content object instead of the button itself, so
    // they belong to whatever the button does with its content. The icon sits 18 above the centre
    // to leave room for the caption at the bottom.
    SimpleButton* button = Pill(name, parent, anchor, at, {200, 200}, "", color, 40);
    Picture("Icon", button->_content.Get(), kCentre, {0, 18}, {110, 110}, std::move(icon));
    Text("Caption", button->_content.Get(), kBottom, {0, 26}, {190, 50}, caption, 34, Engine::FontStyle::Bold,
         Color::White());
    return button;
}

// A side-panel button inside a MenuButton holder, which carries its badge.
SimpleButton* MenuEntry(const char* name, Engine::Transform* panel, float y,
                        std::shared_ptr<Engine::Sprite> icon, const std::string& caption, Color color) {
    // The button is a direct child of the holder. MainMenu::NotifyButton depends on this, since it
    // goes from a button to its parent to find the MenuButton; another level in between would
    // break the lookup.
    Engine::GameObject* holder = UI::NewElement(std::string(name) + "Holder", panel, {200, 200});
    UI::Place(holder, kCentre, {0, y}, {200, 200});
    auto* menu = holder->AddComponent<MenuButton>();
    SimpleButton* button =
        IconButton(name, holder->transform(), kCentre, {0, 0}, std::move(icon), caption, color);
    Engine::Image* badge = UI::NewImage("Notify", holder->transform(), {48, 48}, kAccent, Art("pill"));
    // Anchored to the holder's top right corner and moved 20 inwards on both axes, so the 48-wide
    // badge overhangs the corner by 4.
    UI::Place(badge->gameObject(), {1, 1}, {-20, -20}, {48, 48});
    // Keeps the badge from taking taps meant for the button beneath it.
    badge->raycastTarget = false;
    // Starts hidden; MenuButton::ShowNotify turns it on.
    badge->gameObject()->SetActive(false);
    menu->notifyImage = badge->gameObject();
    return button;
}

// Builds one path step with all of its looks present at once. Nothing here picks a look, so the
// step needs Milestone::UpdateState before it shows a proper state.
Engine::GameObject* BuildMilestone(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("Milestone", parent, {200, 150});
    UI::Place(go, kCentre, {0, 0}, {200, 150});
    // Added before the Milestone, whose Awake fetches the Animator from the same object.
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetController(MilestoneController());
    auto* milestone = go->AddComponent<Milestone>();
    Engine::Transform* t = go->transform();
    milestone->passedImage =
        Picture("Passed", t, kCentre, {0, 0}, {150, 150}, LobbyArt("passed"))->gameObject();
    milestone->currentImage =
        Picture("Current", t, kCentre, {0, -20}, {170, 70}, LobbyArt("marker_2"))->gameObject();
    milestone->commingImage =
        Picture("Comming", t, kCentre, {0, -20}, {170, 70}, LobbyArt("marker_1"))->gameObject();
    Engine::GameObject* snow = Engine::GameObject::Create("Snowfly", t);
    milestone->snowfly = snow->AddComponent<Engine::ParticleSystem>();
    // Stays off until Milestone::UpdateCurrentState switches the object on and plays it.
    snow->SetActive(false);
    // The marker must be set before Milestone::Awake runs, because that is where its event
    // handlers are attached, and only if it is present.
    milestone->fennoSkeleton = SkeletonView("Fenno", t, {0, 0}, {170, 170}, 170, MarkerSkeleton());
    milestone->levelText =
        Text("Level", t, kCentre, {0, -78}, {160, 60}, "", 44, Engine::FontStyle::Bold, kInk);
    return go;
}

// Builds the popup on a canvas of its own. The button only needs storing here, since
// UpdatePopup::Awake adds the click listener.
Engine::GameObject* BuildUpdatePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("UpdatePopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<UpdatePopup>();
    popup->popupName = "UpdatePopup";
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Main", canvas->transform(), {0, 0}, {860, 620});
    Text("Title", card->transform(), kTop, {0, -110}, {700, 110}, "New version", 72, Engine::FontStyle::Bold);
    Text("Body", card->transform(), kCentre, {0, 30}, {740, 160}, "A new version of the game is ready.", 44);
    popup->updateButton =
        Pill("UpdateButton", card->transform(), kBottom, {0, 130}, {520, 150}, "Update", kBlue);
    return canvas->gameObject();
}

}  // namespace

// Builds the mascot's animations and their sprites once, then returns the same data on every call.
std::shared_ptr<const Engine::SkeletonData> MascotSkeleton() {
    static const std::shared_ptr<const Engine::SkeletonData> data = [] {
        auto d = std::make_shared<Engine::SkeletonData>();
        d->AddAnimation(Character::AnimationName::IDLE, 1.6f);
        d->AddAnimation(Character::AnimationName::IDLE2, 1.6f);
        d->AddAnimation(Character::AnimationName::SAD, 1.6f);
        d->AddAnimation(Character::AnimationName::DANCE, 1.2f);
        d->AddAnimation(Character::AnimationName::HELLO, 1.4f);
        Engine::SkeletonAnimationData& jump = d->AddAnimation(Character::AnimationName::JUMP, JUMP_LENGTH);
        // The events sit inside the jump's timeline, so both times have to lie within JUMP_LENGTH
        // for the animation to reach them.
        jump.events.push_back({JUMP_START_TIME, "jump_start"});
        jump.events.push_back({JUMP_END_TIME, "jump_end"});
        Engine::SkeletonSkin& skin = d->AddSkin("default", LobbyArt("mascot_idle"));
        // Sprite names are made from the animation names, so an animation called "x" needs the art
        // "mascot_x". Renaming an animation constant means renaming its picture as well.
        for (const char* name : {Character::AnimationName::IDLE, Character::AnimationName::IDLE2,
                                 Character::AnimationName::SAD, Character::AnimationName::DANCE,
                                 Character::AnimationName::HELLO, Character::AnimationName::JUMP})
            skin.animationSprites[name] = LobbyArt(std::string("mascot_") + name);
        return d;
    }();
    return data;
}

// The marker has two skins, one for a step still ahead and one for the current step. Milestone
// switches between them with SetSkin, so both must be registered under its constants.
std::shared_ptr<const Engine::SkeletonData> MarkerSkeleton() {
    static const std::shared_ptr<const Engine::SkeletonData> data = [] {
        auto d = std::make_shared<Engine::SkeletonData>();
        d->AddAnimation(Milestone::ANIM_IDLE, 1.0f);
        Engine::SkeletonAnimationData& jump = d->AddAnimation(Milestone::ANIM_JUMP, 0.6f);
        jump.events.push_back({0.1f, "jump_start"});
        // Milestone::HandleEvent waits for this exact name and changes the skin at 0.5 seconds,
        // while the jump runs on to 0.6. It ignores "jump_start".
        jump.events.push_back({0.5f, "jump_end"});
        d->AddSkin(Milestone::SKIN_COMMING, LobbyArt("marker_1"));
        Engine::SkeletonSkin& current = d->AddSkin(Milestone::SKIN_CURRENT, LobbyArt("marker_2"));
        // Only the current skin has its own jump picture, so that picture can appear only after
        // the skin change.
        current.animationSprites[Milestone::ANIM_JUMP] = LobbyArt("marker_2_jump");
        // A new marker looks like a step still ahead until SetSkin is called.
        d->defaultSkin = Milestone::SKIN_COMMING;
        return d;
    }();
    return data;
}

// Must run before BuildLobby, which fetches the milestone template by the same key.
void Register() {
    Engine::Resources::RegisterTemplate(MILESTONE, &BuildMilestone);
    BasePopup::RegisterTemplate<UpdatePopup>(UPDATE_POPUP, &BuildUpdatePopup);
    // The lookup checks the canvas object itself and not its children, so MainMenu has to stay on
    // the canvas, where BuildLobby adds it.
    UIManager::SetLobbyFinder([](Engine::GameObject* canvas) { return canvas->GetComponent<MainMenu>(); });
}

// Builds the gold display on the right and the back button on the left. The -95 is half of the
// height of 190, which puts the bar's upper edge at the top of its parent.
Engine::GameObject* BuildTopBar(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("TopBar", parent, {1080, 190});
    UI::Place(go, kTop, {0, -95}, {1080, 190});
    auto* bar = go->AddComponent<TopBar>();
    Engine::Image* goldPill =
        UI::NewImage("GoldPanel", go->transform(), {380, 110}, Color(1, 1, 1, 0.9f), Art("pill"));
    UI::Place(goldPill->gameObject(), {1, 0.5f}, {-230, 0}, {380, 110});
    goldPill->type = Engine::ImageType::Sliced;
    // All four borders are 55, half of the pill's height of 110, so the round ends keep their
    // shape while only the middle 270 of the 380 width stretches.
    for (float& b : goldPill->border) b = 55;
    goldPill->raycastTarget = false;
    bar->goldImage = Picture("GoldIcon", goldPill->transform(), {0, 0.5f}, {50, 0}, {100, 100},
                             Engine::Sprite::Load("sprites/rewards/coin"));
    Engine::Label* gold = Text("GoldText", goldPill->transform(), kCentre, {40, 0}, {260, 90}, "0", 52,
                               Engine::FontStyle::Bold, kInk);
    // The counter has to be on the label's own object, because EffectUpdatingNumGold looks for it
    // there. Elsewhere the gold would jump to its target without counting.
    gold->gameObject()->AddComponent<UpdatingLabel>()->label = gold;
    bar->goldText = gold;
    SimpleButton* back = Pill("BackButton", go->transform(), {0, 0.5f}, {110, 0}, {150, 150}, "", kBlue, 40);
    Picture("Icon", back->_content.Get(), kCentre, {0, 0}, {90, 90}, Engine::Sprite::Load("sprites/ui/home"));
    // The animator goes on the button's object, and TopBar keeps its own reference to it for the
    // highlight.
    auto* animator = back->gameObject()->AddComponent<Engine::Animator>();
    animator->SetController(BackButtonController());
    bar->backButton = back;
    bar->backButtonAnimator = animator;
    return go;
}

// Builds the whole lobby and returns its canvas object. The background, path, top bar and panels
// are added under the root in that order, so later parts lie over earlier ones.
Engine::GameObject* BuildLobby() {
    Engine::Canvas* canvas = UI::NewCanvas("LobbyCanvas", 0);
    Engine::Transform* root = canvas->transform();
    Engine::Image* bg =
        UI::NewImage("Background", root, {1080, 1920}, Color::White(), LobbyArt("background"));
    UI::Fill(bg->gameObject());
    bg->raycastTarget = false;

    // The path: a scroll view over the whole screen, the milestones centred in its content.
    Engine::GameObject* scrollGo = UI::NewElement("LevelScroll", root, {1080, 1920});
    UI::Fill(scrollGo);
    auto* scroll = scrollGo->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* viewport = UI::NewElement("Viewport", scrollGo->transform(), {1080, 1920});
    UI::Fill(viewport);
    // Clips the tall content to the visible area.
    viewport->AddComponent<Engine::RectMask>();
    // An image with zero alpha gives the viewport something to touch, so a drag can also begin in
    // the gaps between milestones.
    Engine::Image* hit = viewport->AddComponent<Engine::Image>();
    hit->color = Color(1, 1, 1, 0);
    scroll->viewport = UI::Rect(viewport);
    // The highest dot row lies below y 1950 and half of 4400 is 2200, so the twelve steps fit in
    // the upper half with some room left.
    Engine::GameObject* content = UI::NewElement("Content", viewport->transform(), {1080, 4400});
    UI::Place(content, kCentre, {0, 0}, {1080, 4400});
    scroll->SetContent(UI::Rect(content));
    scroll->vertical = true;
    scroll->horizontal = false;
    // Stops one short of the last milestone, because dots fill gaps: 12 milestones have 11 gaps,
    // with two dots in each.
    for (int i = 0; i + 1 < LevelItemList::NUM_MILESTONE; ++i) {
        // Dots between neighbouring milestones.
        const float x0 = i % 2 == 0 ? -LevelItemList::DEFAULT_X : LevelItemList::DEFAULT_X;
        // The 300 equals the default offset.y in LevelItemList, so a change to one needs the same
        // change to the other to keep the dots on the path.
        const float y0 = LevelItemList::DISTANCE_Y * static_cast<float>(i) + 300;
        for (int k = 1; k <= 2; ++k) {
            const float f = static_cast<float>(k) / 3;
            // The x runs from x0 to -x0 as f goes from 0 to 1. For i = 0 the path goes from (-120,
            // 300) to (120, 450), and the dots at one and two thirds fall on (-40, 350) and (40,
            // 400).
            Picture("PathDot", content->transform(), kCentre,
                    {x0 - 2 * x0 * f, y0 + LevelItemList::DISTANCE_Y * f}, {22, 22}, LobbyArt("path_dot"));
        }
    }
    // The list sits on the content object, which also serves as the container for the milestones,
    // so they scroll together with the dots.
    auto* list = content->AddComponent<LevelItemList>();
    list->scrollRect = scroll;
    list->contentPanel = UI::Rect(content);
    list->container = content->transform();
    list->milestoneTemplate = Engine::Resources::FindTemplate(MILESTONE);
    // The mascot is a child of the content too, so it moves with the path during scrolling.
    Engine::GameObject* mascotGo = UI::NewElement("Character", content->transform(), {200, 200});
    UI::Place(mascotGo, kCentre, {0, 0}, {200, 200});
    auto* character = mascotGo->AddComponent<Character>();
    character->skeleton =
        SkeletonView("Mascot", mascotGo->transform(), {0, 60}, {200, 200}, 190, MascotSkeleton());
    // Sets a looping idle so the mascot has an animation from the start.
    character->skeleton->SetAnimation(0, Character::AnimationName::IDLE, true);
    list->character = character;

    // MainMenu goes on the canvas object, where the finder set in Register looks for it.
    auto* menu = canvas->gameObject()->AddComponent<MainMenu>();
    menu->levelItemListObj = list;
    menu->topBar = BuildTopBar(root);
    Engine::Image* levelPill =
        UI::NewImage("LevelPanel", root, {560, 130}, Color(1, 1, 1, 0.92f), Art("pill"));
    UI::Place(levelPill->gameObject(), kTop, {0, -280}, {560, 130});
    levelPill->type = Engine::ImageType::Sliced;
    // A border of 60 on each side leaves 440 of the 560 width to stretch, so the ends stay round.
    for (float& b : levelPill->border) b = 60;
    levelPill->raycastTarget = false;
    // The starting text matches a stored level of 0, and MainMenu::LoadData replaces it from the
    // record.
    menu->levelText = Text("LevelText", levelPill->transform(), kCentre, {0, 0}, {520, 120}, "LEVEL 1", 76,
                           Engine::FontStyle::Bold, kAccent);

    Engine::GameObject* left = UI::NewElement("LeftPanel", root, {220, 700});
    UI::Place(left, {0, 0.5f}, {130, 200}, {220, 700});
    // The menu moves the panel as a whole, so buttons added under it slide along without any
    // further wiring.
    menu->leftPanel = left->transform();
    menu->leaderboardButton =
        MenuEntry("LeaderboardButton", left->transform(), 120, LobbyArt("trophy"), "Ranks", kOrange);
    menu->settingButton = MenuEntry("SettingButton", left->transform(), -120,
                                    Engine::Sprite::Load("sprites/ui/gear"), "Settings", kBlue);
    Engine::Ref<MainMenu> self = menu;
    // Wired here because MainMenu::Awake does not bind this button. Adding it there as well would
    // open the popup twice for one click.
    menu->settingButton->onClick.AddPersistentListener([self] {
        if (MainMenu* m = self.Get()) m->ShowSetting();
    });

    // Mirrors the left panel, with the same size and the opposite x offset, so one side shift
    // hides both.
    Engine::GameObject* right = UI::NewElement("RightPanel", root, {220, 700});
    UI::Place(right, {1, 0.5f}, {-130, 200}, {220, 700});
    menu->rightPanel = right->transform();
    menu->cheatButton = MenuEntry("CheatButton", right->transform(), 120, LobbyArt("wrench"), "Cheat", kGrey);

    Engine::GameObject* main = UI::NewElement("MainControlPanel", root, {1080, 300});
    UI::Place(main, kBottom, {0, 360}, {1080, 300});
    // Centred 360 above the bottom and 300 high, it spans 210 to 510; PANEL_DOWN_SHIFT takes it to
    // -790 to -490, fully below the screen.
    menu->mainControlPanel = main->transform();
    SimpleButton* play = Pill("PlayButton", main->transform(), kCentre, {0, 0}, {560, 190}, "", kAccent, 72);
    Picture("Icon", play->_content.Get(), {0, 0.5f}, {110, 0}, {100, 100}, LobbyArt("play"));
    Text("Caption", play->_content.Get(), kCentre, {40, 0}, {360, 150}, "Play", 80, Engine::FontStyle::Bold,
         Color::White());
    // Only stored here; MainMenu::Awake connects it to OnPlay.
    menu->playButton = play;
    return canvas->gameObject();
}

}  // namespace LobbyLayouts
