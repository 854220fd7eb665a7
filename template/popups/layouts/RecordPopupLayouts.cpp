/*
 * Builds the object trees of the reward, settings and notification popups and of a reward row, and
 * wires their parts into the fields the popup classes read. Register only ties each builder to a
 * path; building happens when a builder is called with a parent. The reward popup looks up its row
 * template by path while it is being built, so the row has to be registered by then. The settings
 * builder also joins each switch to the handler that updates the stored record.
 */
#include "template/popups/layouts/RecordPopupLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "template/popups/PopupNotificationText.h"
#include "template/popups/PopupSetting.h"
#include "template/popups/ReceiveRewardPopup.h"
#include "template/popups/RewardItem.h"
#include "template/popups/Toggle.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/RewardItemSO.h"

namespace RecordPopupLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kTile{0.95f, 0.96f, 1.0f, 1};

std::shared_ptr<Engine::Sprite> UiArt(const char* name) {
    return Engine::Sprite::Load(std::string("sprites/ui/") + name);
}

// A full-screen dim cover that takes every tap as a click.
SimpleButton* TapCover(Engine::Transform* parent) {
    Engine::Image* cover = Backdrop(parent);
    auto* button = cover->gameObject()->AddComponent<SimpleButton>();
    button->targetGraphic = cover;
    return button;
}

// A switch row of the settings card: icon, name, and a switch showing gOn (knob right, green) or
// gOff (knob left, grey).
Pindle::Toggle* SwitchRow(Engine::Transform* card, float y, const char* name, const char* icon) {
    Engine::GameObject* row = UI::NewElement(name, card, {740, 150});
    UI::Place(row, kCentre, {0, y}, {740, 150});
    Picture("Icon", row->transform(), {0, 0.5f}, {60, 0}, {96, 96}, UiArt(icon));
    Text("Label", row->transform(), {0, 0.5f}, {280, 0}, {300, 100}, name, 52, Engine::FontStyle::Bold)
        ->alignment = Engine::TextAnchor::MiddleLeft;

    // Alpha 0 makes this image invisible: it is only the tap area, and the state objects under it
    // supply the picture.
    Engine::Image* hit = UI::NewImage("Switch", row->transform(), {200, 100}, Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), {1, 0.5f}, {-110, 0}, {200, 100});
    Engine::GameObject* content = UI::NewElement("Content", hit->transform());
    UI::Fill(content);
    // Builds one of the two looks over the same area. The knob is 84 wide, so at offset 50 its
    // edge reaches 50 + 42 = 92, which is 8 short of the panel's edge at 100; -50 mirrors this.
    auto state = [&](const char* stateName, const char* panel, float knobX) {
        Engine::GameObject* g = UI::NewElement(stateName, content->transform());
        UI::Fill(g);
        UI::Fill(Picture("Panel", g->transform(), kCentre, {0, 0}, {200, 100}, UiArt(panel))->gameObject());
        Picture("Knob", g->transform(), kCentre, {knobX, 0}, {84, 84}, UiArt("knob"));
        return g;
    };
    auto* button = hit->gameObject()->AddComponent<SimpleButton>();
    button->_content = content->transform();
    button->targetGraphic = hit;
    auto* toggle = hit->gameObject()->AddComponent<Pindle::Toggle>();
    // Toggle::Awake attaches its click listener through this field, so it must be set before Awake
    // runs.
    toggle->btnClick = button;
    toggle->gOn = state("On", "switch_on", 50);
    toggle->gOff = state("Off", "switch_off", -50);
    // Matches the toggle's initial isOff of false, so that only one look is active until Construct
    // applies the stored flag.
    toggle->gOff->SetActive(false);
    return toggle;
}

}  // namespace

Engine::GameObject* BuildRewardItem(Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement("RewardItem", parent, {240, 280});
    UI::Place(go, kCentre, {0, 0}, {240, 280});
    auto* item = go->AddComponent<RewardItem>();
    Engine::Image* tile = Card("Tile", go->transform(), {0, 30}, {210, 210}, kTile);
    // Lets a tap on the tile through to the popup's full-screen cover.
    tile->raycastTarget = false;
    // The null sprite and the "x0" below are placeholders until RewardItem::LoadData fills the
    // row.
    item->icon = Picture("Icon", tile->transform(), kCentre, {0, 0}, {150, 150}, nullptr);
    item->numText =
        Text("Num", go->transform(), kBottom, {0, 30}, {240, 70}, "x0", 52, Engine::FontStyle::Bold);
    // Without a config, RewardItem::LoadData would leave the icon with no sprite.
    item->itemConfig = RewardItemSO::Load();
    return go;
}

Engine::GameObject* BuildRewardPopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("RewardPopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<ReceiveRewardPopup>();
    popup->popupName = "RewardPopup";
    // The whole screen is the close button, which is why the card and ribbon below are not raycast
    // targets: a tap on them has to reach the cover.
    popup->closeButton = TapCover(canvas->transform());
    Engine::Image* card = Card("Bg", canvas->transform(), {0, 60}, {900, 880});
    card->raycastTarget = false;
    // ShowRoutine scales this card from zero, and the title and item list grow with it as its
    // children. The tap text hangs from the canvas instead, so it can appear later by its own
    // scale.
    popup->bg = card;
    Engine::Transform* c = card->transform();
    Engine::Image* ribbon = UI::NewImage("Ribbon", c, {620, 150}, kOrange, Art("pill"));
    UI::Place(ribbon->gameObject(), kTop, {0, 0}, {620, 150});
    ribbon->type = Engine::ImageType::Sliced;
    for (float& b : ribbon->border) b = 60;
    ribbon->raycastTarget = false;
    Text("Title", ribbon->transform(), kCentre, {0, 4}, {580, 130}, "Rewards", 72, Engine::FontStyle::Bold,
         Color::White());
    // Two full lines fit: three rows span 2 * 260 + 240 = 760 of the 820 width, and two lines span
    // 290 + 280 = 570 of the 620 height.
    Engine::GameObject* list = UI::NewElement("ItemList", c, {820, 620});
    UI::Place(list, kCentre, {0, -40}, {820, 620});
    popup->itemListPanel = list->transform();
    // May be null if nothing is registered under the path; the popup then makes no rows.
    popup->rowTemplate = Engine::Resources::FindTemplate(REWARD_ITEM);
    popup->rowsPerLine = 3;
    popup->rowStep = {260, 290};
    popup->tapText = Text("TapText", canvas->transform(), kCentre, {0, -500}, {800, 90}, "Tap to continue",
                          48, Engine::FontStyle::Bold, Color::White());
    return canvas->gameObject();
}

Engine::GameObject* BuildPopupSetting(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("PopupSetting", parent);
    auto* popup = canvas->gameObject()->AddComponent<Pindle::PopupSetting>();
    popup->popupName = "PopupSetting";
    popup->popPushTime = 0.25f;
    popup->canvasGroup = Group(canvas->gameObject());
    popup->btnBlack = TapCover(canvas->transform());
    Engine::Image* card = Card("Main", canvas->transform(), {0, 0}, {880, 740});
    popup->gMain = card->gameObject();
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -110}, {600, 110}, "Settings", 72, Engine::FontStyle::Bold);
    popup->btnClose = CloseCross(c);
    // The three rows are 170 apart and 150 high, leaving gaps of 20. The lowest ends at -230 - 75
    // = -305, inside the card's lower edge at -370.
    popup->btnSound = SwitchRow(c, 110, "Sound", "sound");
    // The switch changes only its own state, so this listener is what carries a click to the
    // stored record. The raw pointer is held by a switch that sits under the popup's own object.
    popup->btnSound->AddListener([popup] { popup->OnSoundClick(); });
    popup->btnMusic = SwitchRow(c, -60, "Music", "music");
    popup->btnMusic->AddListener([popup] { popup->OnMusicClick(); });
    popup->btnVibrate = SwitchRow(c, -230, "Vibration", "vibrate");
    popup->btnVibrate->AddListener([popup] { popup->OnVibrateClick(); });
    return canvas->gameObject();
}

Engine::GameObject* BuildPopupNotificationText(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("PopupNotificationText", parent);
    auto* popup = canvas->gameObject()->AddComponent<Pindle::PopupNotificationText>();
    popup->popupName = "PopupNotificationText";
    popup->canvasGroup = Group(canvas->gameObject());
    Engine::Image* box =
        UI::NewImage("Box", canvas->transform(), {860, 160}, Color(0.16f, 0.17f, 0.24f, 0.92f), Art("toast"));
    // The popup derives its rise from this height: with the default _anchorY the box moves from
    // 0.7 * 160 = 112 to 0.75 * 160 = 120 above the centre.
    UI::Place(box->gameObject(), kCentre, {0, 0}, {860, 160});
    box->type = Engine::ImageType::Sliced;
    for (float& b : box->border) b = 70;
    // The box takes taps while the message shows. PopupNotificationText::ClosePopup ends that
    // through the canvas group, not through this flag.
    box->raycastTarget = true;
    popup->target = UI::Rect(box->gameObject());
    // Starts empty; Show sets the message before the box is animated.
    popup->_txtMain = Text("Text", box->transform(), kCentre, {0, 0}, {800, 140}, "", 46,
                           Engine::FontStyle::Bold, Color::White());
    return canvas->gameObject();
}

// Passes the builders as function pointers, so nothing is built here. REWARD_ITEM must stay the
// same path that BuildRewardPopup looks up.
void Register() {
    Engine::Resources::RegisterTemplate(REWARD_ITEM, &BuildRewardItem);
    BasePopup::RegisterTemplate<ReceiveRewardPopup>(GameConst::Popup::REWARD, &BuildRewardPopup);
    BasePopup::RegisterTemplate<Pindle::PopupSetting>(GameConst::Popup::POPUP_SETTING, &BuildPopupSetting);
    BasePopup::RegisterTemplate<Pindle::PopupNotificationText>(GameConst::Popup::POPUP_NOTIFICATION_TEXT,
                                                               &BuildPopupNotificationText);
}

}  // namespace RecordPopupLayouts
