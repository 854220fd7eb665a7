/*
 * Builds the settings popup: three sound and vibration switches, three link buttons, a version
 * label and a close button. SwitchRow makes one row and returns its Toggle, while the row's button
 * comes back through a reference so that Build can attach the right action. The switches act on a
 * SoundSetting component placed on the canvas beside the box; the link buttons act on the
 * SettingBox itself. Closing goes through an InterAdBackButton on the same canvas.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/Toggle.h"
#include "framework/sound/OptionSetingSound.h"
#include "framework/sound/SoundSetting.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PopupLayouts.h"
#include "screens/popups/SettingBox.h"
#include "screens/widgets/InterAdBackButton.h"

namespace Ostrel::Box::PopupLayout {
namespace {

using Engine::Vector2;
using namespace EndLayout;
namespace UI = Engine::UI;
using Vantix::Tools::Sound::SoundSetting;
using Vantix::Tools::Sound::Toggle;

// One switch row: icon, name, and a switch whose knob slides right when on.
Toggle* SwitchRow(Engine::Transform* card, float y, const char* name, const char* label, const char* icon,
                  Vantix::Tools::UI::SimpleButton*& button) {
    Engine::GameObject* row = UI::NewElement(name, card, {740, 150});
    UI::Place(row, kCentre, {0, y}, {740, 150});
    Engine::Image* picture = Engine::UI::NewImage("Icon", row->transform(), {96, 96}, Engine::Color::White(),
                                                  Layout::UiSprite(icon));
    // Measured from the row's left edge the icon covers 12 to 108 and the label starts at 130. The
    // switch hangs from the right edge instead, so widening the row opens space between label and
    // switch.
    UI::Place(picture->gameObject(), {0, 0.5f}, {60, 0}, {96, 96});
    picture->raycastTarget = false;
    Text("Label", row->transform(), {0, 0.5f}, {280, 0}, {300, 100}, label, 52, Engine::FontStyle::Bold)
        ->alignment = Engine::TextAnchor::MiddleLeft;

    // The clear hit area carries both the button and the Toggle. What the player sees goes under
    // Content, so the press effect moves panel and knob together while the touch area keeps its
    // size.
    Engine::Image* hit = UI::NewImage("Switch", row->transform(), {200, 100}, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), {1, 0.5f}, {-110, 0}, {200, 100});
    Engine::GameObject* content = Layer("Content", hit->transform());
    Engine::Image* panel = UI::NewImage("Panel", content->transform(), {200, 100}, Engine::Color::White(),
                                        Layout::UiSprite("switch_on"));
    UI::Fill(panel->gameObject());
    panel->raycastTarget = false;
    Engine::Image* knob = UI::NewImage("Knob", content->transform(), {84, 84}, Engine::Color::White(),
                                       Layout::UiSprite("knob"));
    // Starts at the on position, with the on sprite behind it, to agree with the Setup(true) at
    // the end of the row.
    UI::Place(knob->gameObject(), kCentre, {50, 0}, {84, 84});
    knob->raycastTarget = false;

    // Written to the caller's pointer, which is how Build reaches the button; the row itself
    // attaches no action, since each switch needs a different one.
    button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->_content = content->transform();
    button->targetGraphic = panel;
    Layout::ClickFeedback(*button);
    auto* toggle = hit->gameObject()->AddComponent<Toggle>();
    toggle->panel = panel;
    toggle->rectTransform = UI::Rect(knob->gameObject());
    toggle->onPanel = Layout::UiSprite("switch_on");
    toggle->offPanel = Layout::UiSprite("switch_off");
    // Offsets from the panel's centre. The panel reaches 100 to each side and the knob is 42 from
    // centre to edge, so at 50 it ends at 92 and leaves a rim of 8.
    toggle->onPosition = {50, 0};
    toggle->offPosition = {-50, 0};
    // Comes last, once the panel, the knob, both sprites and both positions have been assigned.
    toggle->Setup(true);
    return toggle;
}

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("SettingBox", parent);
    auto* box = canvas->gameObject()->AddComponent<SettingBox>();
    box->canvas = canvas;
    box->orderInLayer = kSettingOrder;

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::Image* card = Card("Card", canvas->transform(), {0, 0}, {880, 1400});
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -110}, {700, 110}, "Settings", 72, Engine::FontStyle::Bold);

    auto* sound = canvas->gameObject()->AddComponent<SoundSetting>();
    // The flags are combined with a bitwise or, one for each of the three rows below. A new row
    // needs its own flag here as well as its toggle pointer.
    sound->option = Vantix::Systems::OptionSetingSound::ToggleMusic |
                    Vantix::Systems::OptionSetingSound::ToggleSFX |
                    Vantix::Systems::OptionSetingSound::ToggleVibrate;
    // Reused for the three rows: each SwitchRow call overwrites it, so a row's listener must be
    // attached before the next row is built. The listeners capture sound rather than press, so the
    // overwriting does not affect them.
    Vantix::Tools::UI::SimpleButton* press = nullptr;
    // Rows are 150 high and placed 160 apart (400, 240, 80), which leaves 10 between them.
    sound->toggleMusic = SwitchRow(c, 400, "Music", "Music", "music", press);
    press->onClick.AddPersistentListener([sound] { sound->ToggleMusic(); }, sound);
    sound->toggleSFX = SwitchRow(c, 240, "Sound", "Sound", "sound", press);
    press->onClick.AddPersistentListener([sound] { sound->ToggleSFX(); }, sound);
    sound->toggleVibrate = SwitchRow(c, 80, "Vibration", "Vibration", "vibrate", press);
    press->onClick.AddPersistentListener([sound] { sound->ToggleVibrate(); }, sound);

    // These pills step down by 170 at a height of 140, so the gaps are 30. The lowest ends 530
    // below the centre, above the version label at the card's foot.
    auto* terms = Pill("TermsButton", c, kCentre, {0, -120}, {620, 140}, "Terms of Use", kBlue, 52);
    terms->onClick.AddPersistentListener([box] { box->OpenTermsOfService(); }, box);
    auto* policy = Pill("PolicyButton", c, kCentre, {0, -290}, {620, 140}, "Privacy Policy", kBlue, 52);
    policy->onClick.AddPersistentListener([box] { box->OpenPolicy(); }, box);
    auto* consent =
        Pill("ModifyConsentButton", c, kCentre, {0, -460}, {620, 140}, "Privacy Choices", kOrange, 52);
    consent->onClick.AddPersistentListener([box] { box->ShowPrivacyOptionsForm(); }, box);
    // The box keeps the object rather than the button, so the whole pill can be shown or hidden.
    box->modifyMyConsentBtn = consent->gameObject();

    // The text is only the prefix; the box holds the label so that the rest can be filled in.
    box->version =
        Text("Version", c, kBottom, {0, 70}, {400, 70}, "v", 40, Engine::FontStyle::Normal, kSoftInk);

    auto* close = Pill("CloseButton", c, {1, 1}, {-80, -80}, {110, 110}, "", kSoftInk, 48);
    Engine::Image* x = UI::NewImage("Icon", close->_content.Get(), {70, 70}, Engine::Color::White(),
                                    Layout::UiSprite("close"));
    x->raycastTarget = false;
    // Created before the close listener because the listener captures this pointer. Two ways lead
    // out: the button asks for an interstitial and then closes, while onBack closes and does
    // nothing else.
    auto* back = canvas->gameObject()->AddComponent<Ostrel::UI::InterAdBackButton>();
    close->onClick.AddPersistentListener(
        [box, back] {
            back->ShowInterstitialAd();
            box->Close();
        },
        box);
    back->onBack = [box] { box->Close(); };

    Layout::PopIn(*box, canvas, c, 0.8f);
    return canvas->gameObject();
}

}  // namespace

// Ties SettingBox to its builder, so it has to run before the first settings popup is requested.
void RegisterSettingBox() {
    Vantix::Features::RegisterBoxTemplate<SettingBox>(&Build);
}

}  // namespace Ostrel::Box::PopupLayout
