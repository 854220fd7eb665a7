/*
 * Registers the popup for a lost connection: a cover, a card with two layers that take turns, and
 * a retry button. It starts with the message layer visible and the loading layer off, and the box
 * holds references to both and to a blocking cover, so it can switch them during a retry. When the
 * panel animation has finished in reverse, it calls the box's OnCloseAnimationDone.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PopupLayouts.h"
#include "screens/popups/DisconnectBox.h"

namespace Ostrel::Box::PopupLayout {
namespace {

using namespace EndLayout;
namespace UI = Engine::UI;

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("DisconnectBox", parent);
    auto* box = canvas->gameObject()->AddComponent<DisconnectBox>();
    box->canvas = canvas;
    box->orderInLayer = kDisconnectOrder;

    // Nothing of the game takes a touch while it is up.
    Cover("Backdrop", canvas->transform(), Engine::Color(0.08f, 0.09f, 0.16f, 0.92f));
    Engine::Image* card = Card("Card", canvas->transform(), {0, 0}, {860, 900});
    Engine::Transform* c = card->transform();
    Engine::Image* icon =
        UI::NewImage("Icon", c, {220, 220}, Engine::Color::White(), Layout::UiSprite("no_network"));
    UI::Place(icon->gameObject(), kTop, {0, -200}, {220, 220});
    icon->raycastTarget = false;

    // Message and Loading occupy the same area of the card, so just one should be active at a
    // time; the button lies outside both and stays visible.
    Engine::GameObject* message = Layer("Message", c);
    box->messageGO = message;
    box->messageText = Text("MessageText", message->transform(), kCentre, {0, 20}, {760, 120},
                            "No Internet !", 68, Engine::FontStyle::Bold);
    Text("Hint", message->transform(), kCentre, {0, -80}, {760, 100}, "Check your connection and try again",
         42, Engine::FontStyle::Normal, kSoftInk);

    Engine::GameObject* loading = Layer("Loading", c);
    box->loadingGO = loading;
    box->loadingText = Text("LoadingText", loading->transform(), kCentre, {0, 0}, {760, 120},
                            "Reconnecting...", 64, Engine::FontStyle::Bold);
    loading->SetActive(false);

    auto* reconnect = Pill("ReconnectButton", c, kBottom, {0, 150}, {560, 160}, "Reconnect", kBlue, 62);
    reconnect->onClick.AddPersistentListener([box] { box->Reconnect(); }, box);

    // Created after the card, so when active it lies over the Reconnect button and takes its
    // touches, though it is invisible. Made any earlier, it would lie beneath the card.
    Engine::Image* block = Cover("Block", canvas->transform(), Engine::Color(1, 1, 1, 0));
    block->gameObject()->SetActive(false);
    box->block = block->gameObject();

    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& pop = panel->Add<Vantix::Tweening::Panel::Scale>();
    // The animation is given the card alone, scaling it from 0.8 to 1 in 0.25 s and back to 0.8 in
    // 0.15 s, so the backdrop covers the screen at full size throughout.
    pop.target = c;
    pop.StartValue = 0.8f;
    pop.EndValue = 1.0f;
    pop.Duration = 0.25f;
    pop.EndValueReverse = 0.8f;
    pop.DurationReverse = 0.15f;
    panel->onReverseComplete.AddPersistentListener([box] { box->OnCloseAnimationDone(); }, box);
    box->hasAnimation = true;
    box->UIAnimation = panel;
    return canvas->gameObject();
}

}  // namespace

void RegisterDisconnectBox() {
    Vantix::Features::RegisterBoxTemplate<DisconnectBox>(&Build);
}

}  // namespace Ostrel::Box::PopupLayout
