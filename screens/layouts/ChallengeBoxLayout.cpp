/*
 * Registers the challenge play screen. The canvas and box are made here, the PlayHudLayout
 * template builds the controls for the given box and domain types and returns its buttons, and
 * four of them are then wired to the box.
 */
#include "engine/ui/Canvas.h"
#include "framework/buttons/SimpleButtonWithIcon.h"
#include "gameplay/domains/ChallengeDomain.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PlayHudLayout.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/play/ChallengeBox.h"

namespace Ostrel::Box::Layout {
namespace {

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("ChallengeBox", parent);
    auto* box = canvas->gameObject()->AddComponent<ChallengeBox>();
    PlayHudLayout::Buttons buttons = PlayHudLayout::Build<ChallengeBox, Core::ChallengeDomain>(
        *box, canvas, "Challenge\nlevel 1", 68, 200);
    // The listeners are added after the build because the buttons exist only from then on; the
    // guide button calls QuestionButton.
    buttons.home->onClick.AddPersistentListener([box] { box->HomeButton(); }, box);
    buttons.setting->onClick.AddPersistentListener([box] { box->SettingButton(); }, box);
    buttons.shop->onClick.AddPersistentListener([box] { box->ShopButton(); }, box);
    buttons.guide->onClick.AddPersistentListener([box] { box->QuestionButton(); }, box);
    return canvas->gameObject();
}

}  // namespace

void RegisterChallengeBox() {
    Vantix::Features::RegisterBoxTemplate<ChallengeBox>(&Build);
}

}  // namespace Ostrel::Box::Layout
