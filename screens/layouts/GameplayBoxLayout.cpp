#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/SimpleButton.h"
#include "framework/SimpleButtonWithIcon.h"
#include "framework/UIPanelAnimation.h"
#include "gameplay/DrawDomain.h"
#include "screens/GameplayBox.h"
#include "screens/PenSound.h"
#include "screens/WinBadge.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayLayouts.h"

namespace Ostrel::Box::Layout {
namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

constexpr int kHudOrder = 10;
const Vector2 kTopLeft{0, 1};
const Vector2 kTopRight{1, 1};
const Vector2 kTop{0.5f, 1};
const Vector2 kBottom{0.5f, 0};
const Vector2 kCentre{0.5f, 0.5f};

Vantix::Tools::UI::SimpleButtonWithIcon* RoundButton(const char* name, Engine::Transform* parent,
                                                     Vector2 anchor, Vector2 position, const char* icon) {
    ButtonParts parts = PillButton(name, parent, anchor, position, {150, 150}, icon, "", kCard);
    return WireButton<Vantix::Tools::UI::SimpleButtonWithIcon>(parts);
}

// A booster button with its glow behind and the ad badge on its corner.
Vantix::Tools::UI::SimpleButton* BoosterButton(const char* name, Engine::Transform* parent, Vector2 position,
                                               const char* icon, const char* caption,
                                               Engine::Ref<Engine::GameObject>& glow) {
    Engine::Image* halo = Picture(std::string(name) + "Glow", parent, kBottom, position, {460, 260}, "glow",
                                  Engine::Color(1.0f, 0.85f, 0.35f, 0.9f));
    halo->gameObject()->SetActive(false);
    glow = halo->gameObject();
    ButtonParts parts = PillButton(name, parent, kBottom, position, {380, 160}, icon, caption, kAccent);
    Picture("AdBadge", parts.content, {1, 1}, {-20, -20}, {72, 72}, "ad_badge");
    auto* button = WireButton<Vantix::Tools::UI::SimpleButton>(parts);
    button->title = parts.caption;
    return button;
}

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("GameplayBox", parent);
    Engine::Transform* root = canvas->transform();
    auto* box = canvas->gameObject()->AddComponent<GameplayBox>();
    box->canvas = canvas;
    box->orderInLayer = kHudOrder;

    // First, so every button above it takes its touches.
    Engine::Image* field = UI::NewImage("DrawField", root, {1080, 1920}, Engine::Color(1, 1, 1, 0));
    UI::Fill(field->gameObject());
    auto* domain = field->gameObject()->AddComponent<Core::DrawDomain>();
    auto* source = field->gameObject()->AddComponent<Engine::AudioSource>();
    source->SetClip(Engine::AudioClip::Load("sounds/PencilDraw"));
    source->SetLoop(true);
    auto* pen = field->gameObject()->AddComponent<PenSound>();
    pen->source = source;
    domain->penSound.Set(pen);
    box->drawField = domain;

    Engine::GameObject* normal = Group("NormalContent", root);
    box->NormalContent = normal;
    Engine::Transform* hud = normal->transform();
    Engine::Label* level =
        UI::NewLabel("LevelText", hud, {800, 140}, "Level 1", 80, Engine::FontStyle::Bold, kInk);
    UI::Place(level->gameObject(), kTop, {0, -150}, {800, 140});
    box->levelText = level;
    box->backButton = RoundButton("BackButton", hud, kTopLeft, {120, -150}, "home");
    box->collectionButton = RoundButton("ShopButton", hud, kTopLeft, {120, -330}, "shop");
    box->settingButton = RoundButton("SettingButton", hud, kTopRight, {-120, -150}, "gear");
    RoundButton("GuideButton", hud, kTopRight, {-120, -330}, "question");

    Engine::Ref<Engine::GameObject> skipGlow, hintGlow;
    auto* skip = BoosterButton("SkipButton", hud, {-220, 200}, "skip", "Skip", skipGlow);
    auto* hint = BoosterButton("HintButton", hud, {220, 200}, "hint", "Hint", hintGlow);
    box->skipButtonGlow = skipGlow;
    box->hintButtonGlow = hintGlow;
    skip->onClick.AddPersistentListener([box] { box->SkipByAds(); }, box);
    hint->onClick.AddPersistentListener([box] { box->HintByAds(); }, box);

    Engine::Image* bubble = Picture("Notification", root, kBottom, {0, 430}, {760, 170}, "bubble", kCard);
    Engine::Label* tip =
        UI::NewLabel("Text", bubble->transform(), {700, 130}, "Touch the pen tip to keep drawing", 44,
                     Engine::FontStyle::Normal, kInk);
    UI::Place(tip->gameObject(), kCentre, {0, 8}, {700, 130});
    bubble->transform()->SetLocalScale(Engine::Vector3::Zero());
    box->notification = bubble->transform();

    Engine::GameObject* win = Group("WinContent", root);
    Engine::Image* badge = Picture("WinBadge", win->transform(), kTop, {0, -380}, {720, 300}, "win_badge");
    Engine::Label* great = UI::NewLabel("Text", badge->transform(), {640, 200}, "Great!", 110, Engine::FontStyle::Bold,
                                        Engine::Color::White());
    UI::Place(great->gameObject(), kCentre, {0, 10}, {640, 200});
    auto* pop = badge->gameObject()->AddComponent<WinBadge>();
    pop->onEnd = [box] { box->OnBadgeEnd(); };
    win->SetActive(false);
    box->WinContent = win;

    Engine::GameObject* lose = Group("LoseContent", root);
    Engine::Image* cross =
        Picture("XImage", lose->transform(), kCentre, {0, 0}, {560, 560}, "cross", Engine::Color(1, 1, 1, 0));
    lose->SetActive(false);
    box->LoseContent = lose;
    box->xImage = cross;

    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& scale = panel->Add<Vantix::Tweening::Panel::Scale>();
    scale.target = hud;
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

void RegisterGameplayBox() {
    Vantix::Features::RegisterBoxTemplate<GameplayBox>(&Build);
}

}  // namespace Ostrel::Box::Layout
