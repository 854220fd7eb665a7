/*
 * Builds the play screen's box and registers it as a template. The shared HUD layout creates the
 * buttons and the opening panel; this code stores some of them on the box and routes their events
 * to its methods. Closing is reported in two steps, at the start and at the end of the panel's
 * reverse animation.
 */
#include "engine/ui/Canvas.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "gameplay/domains/DrawDomain.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayHudLayout.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/play/GameplayBox.h"

namespace Ostrel::Box::Layout {
namespace {

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("GameplayBox", parent);
    auto* box = canvas->gameObject()->AddComponent<GameplayBox>();
    // The box must exist before this call, since the HUD layout works on it and returns the
    // buttons wired below.
    PlayHudLayout::Buttons buttons =
        PlayHudLayout::Build<GameplayBox, Core::DrawDomain>(*box, canvas, "Level 1", 80, 140);
    box->backButton = buttons.home;
    box->collectionButton = buttons.shop;
    box->settingButton = buttons.setting;
    buttons.setting->onClick.AddPersistentListener([box] { box->SettingButton(); }, box);
    buttons.shop->onClick.AddPersistentListener([box] { box->ShopButton(); }, box);
    buttons.home->onClick.AddPersistentListener([box] { box->HomeButton(); }, box);
    buttons.guide->onClick.AddPersistentListener([box] { box->QuestionButton(); }, box);
    buttons.panel->onReverseStart.AddPersistentListener([box] { box->OnCloseAnimationStart(); }, box);
    buttons.panel->onReverseComplete.AddPersistentListener([box] { box->OnCloseAnimationDone(); }, box);
    return canvas->gameObject();
}

}  // namespace

void RegisterGameplayBox() {
    Vantix::Features::RegisterBoxTemplate<GameplayBox>(&Build);
}

}  // namespace Ostrel::Box::Layout
