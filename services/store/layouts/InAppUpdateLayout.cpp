/*
 * Assembles the update prompt in code: a root canvas carrying the popup component, a backdrop, and
 * a card with two texts and a button. The registered template is the builder function itself.
 */
#include "services/store/layouts/InAppUpdateLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "services/store/InAppUpdatePopup.h"

namespace Tavoro::StoreLayouts {

using namespace PopupKit;

Engine::GameObject* BuildInAppUpdatePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("InAppUpdate", parent);
    // The popup's Start copies IOS_APP_URL into the address its button opens, so the value has to
    // be assigned before Start runs.
    auto* popup = canvas->gameObject()->AddComponent<InAppUpdatePopup>();
    // A placeholder of ours: the store page is a value of the scene that shows the prompt.
    popup->IOS_APP_URL = "https://store.example/apps/ostrel";
    Backdrop(canvas->transform());
    // The texts fit the card's width of 800: the title takes 740 and the message 700.
    Engine::Image* card = Card("Main", canvas->transform(), {0, 0}, {800, 600});
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -110}, {740, 100}, "New version", 60, Engine::FontStyle::Bold);
    Text("Message", c, kCentre, {0, 20}, {700, 130}, "A new version is in the store.", 44,
         Engine::FontStyle::Normal, kSoftInk);
    auto* update = Pill("UpdateButton", c, kBottom, {0, 120}, {420, 140}, "Update", kBlue, 56);
    // The listener keeps a raw pointer to the popup, so it must not fire after the popup is gone.
    update->onClick.AddPersistentListener([popup] { popup->OnClickUpdate(); }, popup);
    return canvas->gameObject();
}

void RegisterInAppUpdatePopup() {
    Engine::Resources::RegisterTemplate("InAppUpdate", &BuildInAppUpdatePopup);
}

}  // namespace Tavoro::StoreLayouts
