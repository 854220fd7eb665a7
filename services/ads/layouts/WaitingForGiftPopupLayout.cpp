/*
 * Builds the waiting popup's object tree in code and offers that builder as the template for the
 * popup. The builder puts the popup component on the canvas root first, then fills its label and
 * object fields as the children are made, so the popup can reach its texts without searching the
 * tree. Most children hang on the card and are laid out relative to it.
 */
#include "services/ads/layouts/WaitingForGiftPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "services/ads/WaitingForGiftPopup.h"
#include "template/records/config/GameConst.h"

namespace Tavoro::AdLayouts {

using namespace PopupKit;

Engine::GameObject* BuildWaitingForGiftPopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("WaitingForGiftPopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<WaitingForGiftPopup>();
    popup->popupName = "WaitingForGift";
    popup->popPushTime = 0.25f;
    popup->canvasGroup = Group(canvas->gameObject());
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Main", canvas->transform(), {0, 0}, {800, 900});
    popup->gMain = card->gameObject();
    Engine::Transform* c = card->transform();
    popup->titleText =
        Text("Title", c, kTop, {0, -110}, {740, 100}, "Text_WaitingGiftTitle", 60, Engine::FontStyle::Bold);
    Engine::Image* gift = Engine::UI::NewImage("Gift", c, {260, 260}, Engine::Color::White(), Art("gift"));
    Engine::UI::Place(gift->gameObject(), kCentre, {0, 110}, {260, 260});
    gift->preserveAspect = true;
    // The pictures take no touches, so a tap on them is not swallowed by decoration.
    gift->raycastTarget = false;
    Engine::Image* ring = Engine::UI::NewImage("Countdown", c, {130, 130}, kBlue, Art("card"));
    Engine::UI::Place(ring->gameObject(), kCentre, {150, 10}, {130, 130});
    ring->raycastTarget = false;
    // Parented to the countdown badge rather than to the card, so the number stays on the badge
    // when that is moved.
    popup->countdownText = Text("Seconds", ring->transform(), kCentre, {0, 4}, {130, 130}, "", 64,
                                Engine::FontStyle::Bold, Engine::Color::White());
    popup->messageText = Text("Message", c, kCentre, {0, -110}, {700, 130}, "Text_WaitingGiftMessage", 44,
                              Engine::FontStyle::Normal, kSoftInk);
    auto* close = Pill("CloseButton", c, kBottom, {0, 120}, {420, 140}, "Text_Cancel", kGrey, 56);
    popup->closeText = close->title;
    // The listener holds the popup as a plain pointer; the button sits below the popup's own
    // canvas in the tree.
    close->onClick.AddPersistentListener([popup] { popup->OnClickClose(); }, popup);
    return canvas->gameObject();
}

void RegisterWaitingForGiftPopup() {
    // Hands over the builder's address; the tree is not built by this function itself.
    BasePopup::RegisterTemplate<WaitingForGiftPopup>(GameConst::Popup::WAIT_FOR_GIFT,
                                                     &BuildWaitingForGiftPopup);
}

}  // namespace Tavoro::AdLayouts
