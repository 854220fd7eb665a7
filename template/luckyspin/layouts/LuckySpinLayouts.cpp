/*
 * Builds the lucky-wheel popup in code: card, turning disc with its gifts, rim lights, pointer,
 * fireworks and the two spin buttons. BuildLuckySpinPopup creates the objects and stores them in
 * the LuckySpinPopup fields that the motion code works on, and Register makes the builder known to
 * the popup system. The animator controllers are built once and shared. Their state names come
 * from LuckySpinPopup::AnimationName and their curve paths repeat the names of the child objects,
 * so a rename has to be made on both sides.
 */
#include "template/luckyspin/layouts/LuckySpinLayouts.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "framework/utils/StringUtility.h"
#include "template/luckyspin/LuckySpinPopup.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/RewardItemSO.h"

namespace LuckySpinLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;
using Name = LuckySpinPopup::AnimationName;

namespace {

const Color kAccent{0.46f, 0.33f, 0.72f, 1};
const Color kPlate{0.96f, 0.94f, 1.0f, 1};
constexpr float kWheel = 760;  // the turning disc
constexpr float kRim = 860;
// Puts the bulbs on the rim's visible band, between the disc's edge at 380 and the rim's at 430.
constexpr float kLightRadius = 400;
// An infinite tangent makes a key hold its value until the next one, which gives on/off curves and
// sudden cuts in place of slopes.
constexpr float kStep = std::numeric_limits<float>::infinity();

std::shared_ptr<Engine::Sprite> WheelArt(const std::string& name) {
    return Engine::Sprite::Load("sprites/luckyspin/" + name);
}

// Places a centred, purely decorative image. It takes no touches, so the icons and art laid over a
// button do not block it.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size,
                       std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = UI::NewImage(name, parent, size, Color::White(), std::move(sprite));
    UI::Place(image->gameObject(), kCentre, at, size);
    image->raycastTarget = false;
    return image;
}

// Where a point `radius` from the centre lies at `clockwise` degrees from the top.
Vector2 OnCircle(float radius, float clockwise) {
    // Sine gives x and cosine gives y because the angle starts at the top and runs clockwise:
    // radius 400 at 90 degrees is (400, 0), the right-hand side.
    const float a = clockwise * Engine::Quaternion::Deg2Rad;
    return {radius * std::sin(a), radius * std::cos(a)};
}

Engine::AnimationCurve Steps(std::initializer_list<std::pair<float, float>> keys) {
    Engine::AnimationCurve curve;
    for (auto [t, v] : keys) curve.AddKey(Engine::Keyframe{t, v, kStep, kStep});
    return curve;
}

Engine::AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> keys) {
    Engine::AnimationCurve curve;
    for (auto [t, v] : keys) curve.AddKey(t, v);
    return curve;
}

// Gives the clip and its state the same name, the one LuckySpinPopup passes to Play. The loop
// keeps a clip going until another state is played, whatever the length of the spin phase.
void AddLoop(Engine::AnimatorController& c, const char* name, float length,
             std::shared_ptr<Engine::AnimationClip> clip) {
    clip->name = name;
    clip->loop = true;
    clip->SetLength(length);
    c.AddState(name, std::move(clip));
}

// The pointer flaps against the sector pegs: quick at full roll, slower as the wheel winds up
// and down.
std::shared_ptr<const Engine::AnimatorController> PivotController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "WheelPivot";
        // One clip swings the pointer from 0 to the given angle at half its length and back, so
        // the end meets the start and the loop has no jump.
        auto flap = [&](const char* name, float length, float angle) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->SetCurve("", "localEulerAngles.z", Smooth({{0, 0}, {length / 2, angle}, {length, 0}}));
            AddLoop(*c, name, length, clip);
        };
        // At 720 degrees per second a 45-degree sector passes in 0.0625 s, so one full-roll flap
        // covers about two borders.
        flap(Name::WHEEL_PIVOT, 0.12f, 16);
        flap(Name::WHEEL_PIVOT_SPEEDUP, 0.24f, 12);
        flap(Name::WHEEL_PIVOT_SLOWDOWN, 0.42f, 22);
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// The rim's two rings of bulbs: chasing while the wheel rolls, blinking together as it winds up
// and down, and taking turns slowly at rest.
std::shared_ptr<const Engine::AnimatorController> LightController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "WheelLight";
        // Ring A is lit for the first half of the clip and dark for the second. Ring B either does
        // the same or the exact opposite, in which case one ring is lit at a time. The full-roll
        // clip of 0.24 s thus swaps the rings every 0.12 s.
        auto lights = [&](const char* name, float length, bool together) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            const float half = length / 2;
            clip->SetCurve("LightsA", "active", Steps({{0, 1}, {half, 0}, {length, 1}}));
            clip->SetCurve(
                "LightsB", "active",
                together ? Steps({{0, 1}, {half, 0}, {length, 1}}) : Steps({{0, 0}, {half, 1}, {length, 0}}));
            AddLoop(*c, name, length, clip);
        };
        lights(Name::WHEEL_LIGHT_IDLE, 1.2f, false);
        lights(Name::WHEEL_LIGHT, 0.24f, false);
        lights(Name::WHEEL_LIGHT_SLOWDOWN, 0.5f, true);
        // The lights have to run from the moment the popup appears, before any spin has played a
        // state.
        c->layers[0].defaultState = Name::WHEEL_LIGHT_IDLE;
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// Three bursts popping one after another over the wheel.
std::shared_ptr<const Engine::AnimatorController> FireworkController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "Firework";
        auto clip = std::make_shared<Engine::AnimationClip>();
        for (int i = 0; i < 3; ++i) {
            // The bursts start at 0, 0.25 and 0.5 s. Burst 2, for example, grows from 0.2 at 0.25
            // s to 1.1 at 0.7 s, holds that size briefly and vanishes at 0.75 s.
            const float t0 = 0.25f * static_cast<float>(i);
            const std::string path = "Burst" + std::to_string(i + 1);
            Engine::AnimationCurve grow;
            // Keeps a later burst invisible until its turn. The first one starts at 0 and would
            // otherwise get two keys at the same time.
            if (t0 > 0) grow.AddKey(Engine::Keyframe{0, 0, kStep, kStep});
            grow.AddKey(Engine::Keyframe{t0, 0.2f, 0, 2.4f});
            grow.AddKey(Engine::Keyframe{t0 + 0.45f, 1.1f, 0.6f, kStep});
            grow.AddKey(Engine::Keyframe{t0 + 0.5f, 0, kStep, kStep});
            // The same curve drives both axes, so a burst keeps its proportions while it grows.
            clip->SetCurve(path, "localScale.x", grow);
            clip->SetCurve(path, "localScale.y", grow);
        }
        AddLoop(*c, "Firework", 0.75f, clip);
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// One sector's gift, drawn on the disc at its rest angle: the wheel turned by the gift's angle
// brings it under the pointer.
void SectorGift(Engine::Transform* wheel, int giftId, const RewardItemSO* items) {
    const LuckySpinGiftData* gift = ConfigMgr::Instance()->luckySpinConfig.GetGiftConfig(giftId);
    // The sector stays bare unless the configuration returns a row with this very id and at least
    // one item.
    if (!gift || gift->Id != giftId || gift->Gift.empty()) return;
    // The sector pictures the first item of the gift; the reward popup is given the complete list.
    const ItemData& item = gift->Gift.front();
    const float at = LuckySpinPopup::GetAngleForGift(giftId);
    Engine::GameObject* sector = UI::NewElement("Gift" + std::to_string(giftId), wheel, {200, 330});
    // Centred 210 from the hub and 330 long, the element reaches from 45 to 375 and so stays
    // inside the disc's radius of 380.
    UI::Place(sector, kCentre, OnCircle(210, at), {200, 330});
    // The turn by -at cancels the wheel's rest angle of +at, so the winning gift stands upright
    // under the pointer. Gift 1 is drawn at 45 degrees clockwise, tilted by -45, and comes upright
    // when the wheel rests at 45.
    sector->transform()->SetLocalEulerAngles({0, 0, -at});
    // An item without a row gets an icon with no sprite, while its count is still written.
    const RewardItemSO::RewardItemConfig* row = items ? items->GetItemConfig(item.Id) : nullptr;
    // The count by the rim, where the sector is widest; the picture nearer the hub.
    Picture("Icon", sector->transform(), {0, -25}, {120, 120}, row ? row->image : nullptr);
    Text("Num", sector->transform(), kCentre, {0, 92}, {180, 64}, StringUtility::StandardNumber(item.Num), 46,
         Engine::FontStyle::Bold, kInk);
}

// Sixteen bulbs stand 22.5 degrees apart and alternate between two groups: LightsA has 0, 45, 90
// and so on, LightsB has 22.5, 67.5 and so on. Each group is switched as a whole by the "active"
// curves.
Engine::Animator* Lights(Engine::Transform* parent) {
    Engine::GameObject* lights = UI::NewElement("Lights", parent, {kRim, kRim});
    UI::Place(lights, kCentre, {0, 0}, {kRim, kRim});
    for (int ring = 0; ring < 2; ++ring) {
        Engine::GameObject* group =
            UI::NewElement(ring == 0 ? "LightsA" : "LightsB", lights->transform(), {kRim, kRim});
        UI::Fill(group);
        for (int i = ring; i < 16; i += 2)
            Picture("Light", group->transform(), OnCircle(kLightRadius, 22.5f * static_cast<float>(i)),
                    {60, 60}, WheelArt("light"));
    }
    // The animator sits on the parent of both groups, because the curve paths name them as its
    // children.
    auto* animator = lights->AddComponent<Engine::Animator>();
    animator->SetController(LightController());
    return animator;
}

Engine::Animator* Pointer(Engine::Transform* parent) {
    // Hung from its round head, so a flap swings the tip.
    Engine::GameObject* pivot = UI::NewElement("Pivot", parent, {120, 160});
    UI::Place(pivot, kCentre, {0, 442}, {120, 160}, {0.5f, 0.69f});
    Picture("Pointer", pivot->transform(), {0, 0}, {120, 160}, WheelArt("pointer"));
    auto* animator = pivot->AddComponent<Engine::Animator>();
    animator->SetController(PivotController());
    // The pointer hangs still until SpeedUp turns its animator on; OnStopWheel turns it off again.
    animator->SetEnabled(false);
    return animator;
}

// Three bursts spread over the wheel, all inactive until OnStopWheel shows them. Their names,
// Burst1 to Burst3, are the paths used by FireworkController.
Engine::GameObject* Firework(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("Firework", parent, {kRim, kRim});
    UI::Place(go, kCentre, {0, 0}, {kRim, kRim});
    const Vector2 at[3] = {{-230, 260}, {250, 180}, {0, -40}};
    for (int i = 0; i < 3; ++i) {
        Engine::Image* burst = Picture("Burst" + std::to_string(i + 1), go->transform(), at[i], {320, 320},
                                       WheelArt("firework"));
        // Starts at zero size, so no burst shows at full scale before its curve takes over.
        burst->transform()->SetLocalScale(Engine::Vector3::Zero());
    }
    go->AddComponent<Engine::Animator>()->SetController(FireworkController());
    go->SetActive(false);
    return go;
}

// Makes a pill button without a caption and gives it wheel art. The sprite goes on the target
// graphic, the same one LoadData repaints in green, yellow or grey. Captions are added by the
// caller.
SimpleButton* WheelButton(const char* name, Engine::Transform* parent, Vector2 at,
                          std::shared_ptr<Engine::Sprite> sprite) {
    SimpleButton* button = Pill(name, parent, kCentre, at, {420, 170}, "", Color::White(), 60);
    if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get()))
        image->sprite = std::move(sprite);
    return button;
}

}  // namespace

// Assembles the whole popup under the given parent and returns its canvas object. A field of
// LuckySpinPopup left unset here mostly fails quietly, as the popup skips parts it does not have,
// so a new part needs its assignment as well as its object.
Engine::GameObject* BuildLuckySpinPopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("LuckySpinPopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<LuckySpinPopup>();
    popup->popupName = "LuckySpinPopup";
    popup->greenSprite = WheelArt("button_green");
    popup->yellowSprite = WheelArt("button_yellow");
    popup->graySprite = WheelArt("button_grey");
    Engine::Transform* root = canvas->transform();
    Backdrop(root);

    Engine::Image* card = Card("Bg", root, {0, 140}, {980, 1120}, kPlate);
    // The card takes touches itself, so a tap on it does not fall through to the backdrop behind.
    card->raycastTarget = true;
    // The title ribbon and the wheel are children of the card and grow with it when the popup
    // opens. The button group and the close button hang from the root, which lets ShowRoutine
    // bring them in later.
    popup->bg = card;
    Engine::Transform* c = card->transform();
    Engine::Image* ribbon = UI::NewImage("Ribbon", c, {640, 150}, kAccent, Art("pill"));
    UI::Place(ribbon->gameObject(), kTop, {0, 0}, {640, 150});
    ribbon->type = Engine::ImageType::Sliced;
    // Equal borders of 60 let the sliced pill widen to 640 without stretching its round ends.
    for (float& b : ribbon->border) b = 60;
    ribbon->raycastTarget = false;
    Text("Title", ribbon->transform(), kCentre, {0, 4}, {600, 130}, "Lucky Wheel", 72,
         Engine::FontStyle::Bold, Color::White());

    Engine::GameObject* holder = UI::NewElement("WheelHolder", c, {kRim, kRim});
    UI::Place(holder, kCentre, {0, -60}, {kRim, kRim});
    Engine::Transform* h = holder->transform();
    Picture("Rim", h, {0, 0}, {kRim, kRim}, WheelArt("rim"));
    // The disc alone is turned. Its gifts are its children and turn with it, while rim, lights,
    // hub and pointer are its siblings and stay still.
    Engine::Image* wheel = Picture("Wheel", h, {0, 0}, {kWheel, kWheel}, WheelArt("wheel"));
    popup->wheelImage = wheel;
    const std::shared_ptr<const RewardItemSO> items = RewardItemSO::Load();
    // Gift ids are expected to run from 1 to NUM_PART, matching the cases of GetAngleForGift.
    for (int id = 1; id <= LuckySpinPopup::NUM_PART; ++id) SectorGift(wheel->transform(), id, items.get());
    popup->lightObj = Lights(h);
    Picture("Hub", h, {0, 0}, {180, 180}, WheelArt("hub"));
    popup->pivotObj = Pointer(h);
    popup->fireworkParticle = Firework(h);

    Engine::GameObject* group = UI::NewElement("ButtonGroup", root, {1000, 200});
    UI::Place(group, kCentre, {0, -620}, {1000, 200});
    popup->buttonGroup = group->transform();
    // At x -230 and 230 with a width of 420, the two buttons leave a gap of 40. The popup moves
    // this one to x 0 whenever the ad button is hidden.
    SimpleButton* spin = WheelButton("SpinButton", group->transform(), {-230, 0}, popup->greenSprite);
    popup->spinText = Text("Text", spin->_content.Get(), kCentre, {0, 6}, {380, 130}, "Spin", 64,
                           Engine::FontStyle::Bold, Color::White());
    popup->spinButton = spin;
    SimpleButton* ad = WheelButton("AdButton", group->transform(), {230, 0}, popup->yellowSprite);
    Picture("AdIcon", ad->_content.Get(), {-140, 6}, {84, 84}, Engine::Sprite::Load("sprites/ui/ad_badge"));
    Text("Text", ad->_content.Get(), kCentre, {40, 28}, {280, 80}, "Spin", 56, Engine::FontStyle::Bold,
         Color::White());
    // The text is a first filling; LoadData writes the real count as the popup opens.
    popup->adSpinCountText = Text("Count", ad->_content.Get(), kCentre, {40, -36}, {280, 60}, "3 / 3", 40,
                                  Engine::FontStyle::Bold, Color::White());
    popup->adButton = ad;

    popup->closeButton = CloseCross(root, kCentre, {420, 640});
    return canvas->gameObject();
}

void Register() {
    // Passes the builder itself, not a finished popup, under the name by which the popup is asked
    // for.
    BasePopup::RegisterTemplate<LuckySpinPopup>(GameConst::Popup::LUCKY_SPIN, &BuildLuckySpinPopup);
}

}  // namespace LuckySpinLayouts
