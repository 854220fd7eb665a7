/*
 * Assembles a play HUD under a given canvas and writes its parts into the caller's box. Build is a
 * template over the box and its draw field, so a box type must offer the fields assigned there and
 * the methods SkipByAds, HintByAds and OnBadgeEnd, and the field type a `penSound`. Build wires
 * skip and hint to the box itself, while the four round buttons come back in Buttons for the
 * caller to connect. The order of creation matters, since later siblings lie over earlier ones.
 */
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonWithIcon.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/play/PenSound.h"
#include "screens/play/WinBadge.h"

// The layout the classic and the challenge play HUDs share: the draw field under everything, the
// level label, the four round buttons, skip and hint with their glows and ad badges, the tip
// bubble, the win badge, the lose cross and the open animation.
namespace Ostrel::Box::Layout::PlayHudLayout {

// The home screen takes this order as well, so changing it moves that screen too.
inline constexpr int kHudOrder = 10;

// Plain pointers to components owned by the HUD's objects; they are valid only while that HUD
// exists.
struct Buttons {
    Vantix::Tools::UI::SimpleButtonWithIcon* home = nullptr;
    Vantix::Tools::UI::SimpleButtonWithIcon* shop = nullptr;
    Vantix::Tools::UI::SimpleButtonWithIcon* setting = nullptr;
    Vantix::Tools::UI::SimpleButtonWithIcon* guide = nullptr;
    Vantix::Tweening::UIPanelAnimation* panel = nullptr;
};

// The empty caption makes PillButton centre the icon, at 62 % of the height: 93 px in a 150 px
// button. The click feedback is already attached, so callers add just their own action.
inline Vantix::Tools::UI::SimpleButtonWithIcon* RoundButton(const char* name, Engine::Transform* parent,
                                                            Engine::Vector2 anchor, Engine::Vector2 position,
                                                            const char* icon) {
    ButtonParts parts = PillButton(name, parent, anchor, position, {150, 150}, icon, "", kCard);
    return WireButton<Vantix::Tools::UI::SimpleButtonWithIcon>(parts);
}

// A booster button with its glow behind and the ad badge on its corner.
inline Vantix::Tools::UI::SimpleButton* BoosterButton(const char* name, Engine::Transform* parent,
                                                      Engine::Vector2 position, const char* icon,
                                                      const char* caption,
                                                      Engine::Ref<Engine::GameObject>& glow) {
    const Engine::Vector2 bottom{0.5f, 0};
    // Created before the pill so that it lies behind it. Its 460x260 frame is larger than the
    // 380x160 button by 40 px on each side and 50 px above and below, which is where the glow can
    // show.
    Engine::Image* halo = Picture(std::string(name) + "Glow", parent, bottom, position, {460, 260}, "glow",
                                  Engine::Color(1.0f, 0.85f, 0.35f, 0.9f));
    halo->gameObject()->SetActive(false);
    glow = halo->gameObject();
    ButtonParts parts = PillButton(name, parent, bottom, position, {380, 160}, icon, caption, kAccent);
    Picture("AdBadge", parts.content, {1, 1}, {-20, -20}, {72, 72}, "ad_badge");
    auto* button = WireButton<Vantix::Tools::UI::SimpleButton>(parts);
    // PillButton leaves the caption null for an empty text, so `title` is set only when a caption
    // was passed.
    button->title = parts.caption;
    return button;
}

// The full-screen, invisible draw field with the drawing sound; build it before anything that
// takes touches above it.
template <typename Domain>
Domain* DrawField(Engine::Transform* root) {
    namespace UI = Engine::UI;
    // Zero alpha keeps the field out of sight while it still covers the whole screen for drawing.
    Engine::Image* field = UI::NewImage("DrawField", root, {1080, 1920}, Engine::Color(1, 1, 1, 0));
    UI::Fill(field->gameObject());
    auto* domain = field->gameObject()->AddComponent<Domain>();
    auto* source = field->gameObject()->AddComponent<Engine::AudioSource>();
    source->SetClip(Engine::AudioClip::Load("sounds/PencilDraw"));
    // Looped, so the sound can last as long as a stroke does, whatever the clip's length.
    source->SetLoop(true);
    auto* pen = field->gameObject()->AddComponent<PenSound>();
    pen->source = source;
    // The source is assigned to the pen before the pen is handed to the domain, so the domain gets
    // it ready to use.
    domain->penSound.Set(pen);
    return domain;
}

// Builds the HUD `Box` with its draw field `Domain`; the label shows `label` at `labelSize`
// points until the controller sets it.
template <typename Box, typename Domain>
Buttons Build(Box& box, Engine::Canvas* canvas, const char* label, float labelSize, float labelHeight) {
    using Engine::Vector2;
    namespace UI = Engine::UI;
    const Vector2 topLeft{0, 1}, topRight{1, 1}, top{0.5f, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};
    Engine::Transform* root = canvas->transform();
    box.canvas = canvas;
    box.orderInLayer = kHudOrder;
    Buttons buttons;

    // First, so every button above it takes its touches.
    box.drawField = DrawField<Domain>(root);

    // Holds the buttons and the level label, and is the part the opening animation scales. The
    // draw field, the tip bubble and the win and lose groups hang from the root instead and keep
    // their size.
    Engine::GameObject* normal = Group("NormalContent", root);
    box.NormalContent = normal;
    Engine::Transform* hud = normal->transform();
    Engine::Label* level =
        UI::NewLabel("LevelText", hud, {800, labelHeight}, label, labelSize, Engine::FontStyle::Bold, kInk);
    // Half the height is added to the offset so that the label's top edge stays 80 px below the
    // screen's top for any height: with a height of 100 the centre is at -130.
    UI::Place(level->gameObject(), top, {0, -80 - labelHeight / 2}, {800, labelHeight});
    box.levelText = level;
    buttons.home = RoundButton("BackButton", hud, topLeft, {120, -150}, "home");
    buttons.shop = RoundButton("ShopButton", hud, topLeft, {120, -330}, "shop");
    buttons.setting = RoundButton("SettingButton", hud, topRight, {-120, -150}, "gear");
    buttons.guide = RoundButton("GuideButton", hud, topRight, {-120, -330}, "question");

    // The bottom row stands clear of the banner ad, which takes the screen's bottom strip.
    const float rowY = kBannerHeight + 20 + 80;
    Engine::Ref<Engine::GameObject> skipGlow, hintGlow;
    // At 380 px wide and 220 px off centre, the two boosters leave 60 px between them.
    auto* skip = BoosterButton("SkipButton", hud, {-220, rowY}, "skip", "Skip", skipGlow);
    auto* hint = BoosterButton("HintButton", hud, {220, rowY}, "hint", "Hint", hintGlow);
    box.skipButtonGlow = skipGlow;
    box.hintButtonGlow = hintGlow;
    // The listeners below and the badge's onEnd keep this raw pointer, so the box must stay at its
    // address for as long as the HUD's elements can call it.
    Box* self = &box;
    skip->onClick.AddPersistentListener([self] { self->SkipByAds(); }, self);
    hint->onClick.AddPersistentListener([self] { self->HintByAds(); }, self);

    // Centred at 460 and 170 px high, the bubble starts at 375, which is 35 px above the boosters'
    // top edge.
    Engine::Image* bubble =
        Picture("Notification", root, bottom, {0, rowY + 200}, {760, 170}, "bubble", kCard);
    Engine::Label* tip =
        UI::NewLabel("Text", bubble->transform(), {700, 130}, "Touch the pen tip to keep drawing", 44,
                     Engine::FontStyle::Normal, kInk);
    UI::Place(tip->gameObject(), centre, {0, 8}, {700, 130});
    // Hidden by zero scale and left active, so showing the tip takes a change of scale and no
    // activation.
    bubble->transform()->SetLocalScale(Engine::Vector3::Zero());
    box.notification = bubble->transform();

    Engine::GameObject* win = Group("WinContent", root);
    Engine::Image* badge = Picture("WinBadge", win->transform(), top, {0, -380}, {720, 300}, "win_badge");
    Engine::Label* great = UI::NewLabel("Text", badge->transform(), {640, 200}, "Great!", 110,
                                        Engine::FontStyle::Bold, Engine::Color::White());
    UI::Place(great->gameObject(), centre, {0, 10}, {640, 200});
    auto* pop = badge->gameObject()->AddComponent<WinBadge>();
    // The badge reports its end through this callback, which passes control back to the box.
    pop->onEnd = [self] { self->OnBadgeEnd(); };
    // Switched off only after its children are built; the box gets the group itself and can show
    // badge and text together.
    win->SetActive(false);
    box.WinContent = win;

    Engine::GameObject* lose = Group("LoseContent", root);
    // The cross starts with zero alpha, so activating the lose group does not show it yet; its
    // colour has to be changed through `xImage`.
    Engine::Image* cross =
        Picture("XImage", lose->transform(), centre, {0, 0}, {560, 560}, "cross", Engine::Color(1, 1, 1, 0));
    lose->SetActive(false);
    box.LoseContent = lose;
    box.xImage = cross;

    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& scale = panel->Add<Vantix::Tweening::Panel::Scale>();
    // The level label and buttons grow from 92 % to full size in 0.25 s and go back in 0.15 s on
    // the reverse. Scaling the root instead would also shrink the draw field and leave a margin
    // that takes no strokes.
    scale.target = hud;
    scale.StartValue = 0.92f;
    scale.EndValue = 1.0f;
    scale.Duration = 0.25f;
    scale.EndValueReverse = 0.92f;
    scale.DurationReverse = 0.15f;
    box.hasAnimation = true;
    box.UIAnimation = panel;
    // Also returned to the caller, who can add listeners to the opening and closing without
    // looking the panel up in the box.
    buttons.panel = panel;
    return buttons;
}

}  // namespace Ostrel::Box::Layout::PlayHudLayout
