/*
 * Builds the tutorial's play screen: a drawing field with a rule card above, a notification bubble
 * and a play button, the last two hidden at first. Build stores each part in the TutorialBox
 * component, which changes them as the tutorial goes on, and wires the button to
 * StartChallengeButton. Later siblings lie on top, so the order of creation also decides what
 * receives a touch.
 */
#include "screens/layouts/TutorialBoxLayout.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/domains/TutorialDomain.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayHudLayout.h"
#include "screens/play/PenSound.h"
#include "screens/play/TutorialBox.h"

namespace Ostrel::Box::Layout {
namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

constexpr int kHudOrder = 10;
const Vector2 kTop{0.5f, 1};
const Vector2 kBottom{0.5f, 0};
const Vector2 kCentre{0.5f, 0.5f};

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("TutorialBox", parent);
    Engine::Transform* root = canvas->transform();
    auto* box = canvas->gameObject()->AddComponent<TutorialBox>();
    box->canvas = canvas;
    box->orderInLayer = kHudOrder;

    // First, so the button above it takes its touches.
    box->drawField = PlayHudLayout::DrawField<Core::TutorialDomain>(root);

    Engine::Image* card = Picture("RuleCard", root, kTop, {0, -230}, {940, 250}, "pill", kCard);
    card->type = Engine::ImageType::Sliced;
    // Off so that the sliced pill fills the full 940 by 250 instead of keeping the sprite's
    // proportions.
    card->preserveAspect = false;
    for (float& b : card->border) b = 60;
    card->raycastTarget = false;
    // Opens with the first rule's text, taken from TutorialBox so that the wording is kept in one
    // place.
    Engine::Label* rule = UI::NewLabel("Document", card->transform(), {860, 210}, TutorialBox::kRuleNoLift,
                                       48, Engine::FontStyle::Bold, kInk);
    UI::Place(rule->gameObject(), kCentre, {0, 0}, {860, 210});
    box->document = rule;

    Engine::Image* bubble = Picture("Notification", root, kBottom, {0, 560}, {760, 170}, "bubble", kCard);
    Engine::Label* tip =
        UI::NewLabel("Text", bubble->transform(), {700, 130}, "Touch the pen tip to keep drawing", 44,
                     Engine::FontStyle::Normal, kInk);
    UI::Place(tip->gameObject(), kCentre, {0, 8}, {700, 130});
    // Hidden by scale and not switched off: the object stays active, and the box can make it
    // appear by scaling it up.
    bubble->transform()->SetLocalScale(Engine::Vector3::Zero());
    box->notification = bubble->transform();

    // The group exists so that the button can be shown or hidden as a whole through BtnContainer.
    // The button reaches up to 385 and the bubble starts at 475, so both fit on screen together.
    Engine::GameObject* buttons = Group("BtnContainer", root);
    ButtonParts parts =
        PillButton("PlayButton", buttons->transform(), kBottom, {0, 300}, {520, 170}, "", "Play", kAccent);
    // No icon: the caption takes the whole pill.
    UI::Fill(parts.caption->gameObject());
    auto* play = WireButton<Vantix::Tools::UI::SimpleButton>(parts);
    play->title = parts.caption;
    play->onClick.AddPersistentListener([box] { box->StartChallengeButton(); }, box);
    // Switched off after the wiring is complete; the box turns the group on when the challenge may
    // start.
    buttons->SetActive(false);
    box->BtnContainer = buttons;
    return canvas->gameObject();
}

}  // namespace

// Must run before the tutorial is first opened, since it ties TutorialBox to this builder.
void RegisterTutorialBox() {
    Vantix::Features::RegisterBoxTemplate<TutorialBox>(&Build);
}

}  // namespace Ostrel::Box::Layout
