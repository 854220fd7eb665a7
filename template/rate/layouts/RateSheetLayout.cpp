/*
 * Builds the rate sheet in code: a canvas with a backdrop, and a panel holding the title, five
 * stars, a feedback box and two looks of Submit. BuildRateSheet adds the RateManager first; the
 * helpers then hang their parts under the panel and store them in the manager's fields, which is
 * how it later finds what to move and switch. BuildPopupRate wraps the same sheet in a popup. The
 * sheet is built closed, and RateManager::ShowPopup brings it up.
 */
#include "template/rate/layouts/RateSheetLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "template/rate/PopupRate.h"
#include "template/rate/RateManager.h"
#include "template/records/config/GameConst.h"

namespace RateSheetLayout {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using KQ::Rate::RateManager;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kGreen{0.30f, 0.74f, 0.52f, 1};
const Color kGreyPill{0.75f, 0.77f, 0.83f, 1};
const Color kGrabber{0.85f, 0.87f, 0.91f, 1};
// Sizes the container and is handed to RateManager::panelHeight, so the slide covers exactly the
// panel's own height.
constexpr float kPanelHeight = 852;
// The card runs this far below the panel, so its rounded lower corners stay off the screen.
constexpr float kBelow = 80;
// And past both sides, so only its top edge shows.
constexpr float kSide = 12;
constexpr float kStarSize = 150;
// Centre to centre: with stars 150 wide, 20 remain between neighbours.
constexpr float kStarStep = 170;
const Vector2 kStarRowAt{0, -340};
// Close to the title's own place, which is free by then because ShowFeedback hides the title.
const Vector2 kTopPointAt{0, -150};

std::shared_ptr<Engine::Sprite> UiArt(const char* name) {
    return Engine::Sprite::Load(std::string("sprites/ui/") + name);
}

// The five stars: grey ones that take the taps, each with its lit star over it.
void StarRow(RateManager& sheet, Engine::Transform* panel) {
    // Four steps and one star: 4 * 170 + 150 = 830 wide.
    const Vector2 size{kStarStep * 4 + kStarSize, kStarSize};
    Engine::GameObject* row = UI::NewElement("StarRow", panel, size);
    UI::Place(row, kTop, kStarRowAt, size);
    sheet.starRow = row;
    RateManager* self = &sheet;
    for (int i = 0; i < 5; ++i) {
        // Centred on the third star: i = 0 gives x -340 and i = 4 gives 340. With half a star, 75,
        // added, the ends lie 415 to either side, half of 830.
        const Vector2 at{(static_cast<float>(i) - 2) * kStarStep, 0};
        // The button sits on this fully transparent square, so the tap area is the whole 150 by
        // 150 and not the star's outline.
        Engine::Image* hit = UI::NewImage("Star" + std::to_string(i + 1), row->transform(),
                                          {kStarSize, kStarSize}, Color(1, 1, 1, 0));
        UI::Place(hit->gameObject(), kCentre, at, {kStarSize, kStarSize});
        Engine::GameObject* content = UI::NewElement("Content", hit->transform());
        UI::Fill(content);
        Engine::Image* grey = Picture("Off", content->transform(), kCentre, {0, 0}, {kStarSize, kStarSize},
                                      UiArt("star_empty"));
        UI::Fill(grey->gameObject());
        Engine::Image* lit =
            Picture("On", content->transform(), kCentre, {0, 0}, {kStarSize, kStarSize}, UiArt("star"));
        UI::Fill(lit->gameObject());
        lit->gameObject()->SetActive(false);
        // The place in the list must match i, because OnStarClick compares the tapped value with
        // the list index.
        sheet.starsOn.push_back(lit->gameObject());
        auto* button = hit->gameObject()->AddComponent<SimpleButton>();
        button->_content = content->transform();
        button->targetGraphic = grey;
        button->onClick.AddPersistentListener([self, i] { self->OnStarClick(i); }, self);
    }
}

// The feedback panel under the raised stars: a question and a text box, at scale 0 until asked.
void Feedback(RateManager& sheet, Engine::Transform* panel) {
    const Vector2 size{880, 240};
    Engine::GameObject* feedback = UI::NewElement("Feedback", panel, size);
    UI::Place(feedback, kTop, {0, -480}, size);
    // Hidden by scale and not by SetActive, because ShowFeedback grows it from zero to one.
    feedback->transform()->SetLocalScale(Engine::Vector3::Zero());
    sheet.feedbackObj = feedback;
    Engine::Transform* f = feedback->transform();
    Text("Ask", f, kTop, {0, -30}, {860, 60}, "What could we do better?", 46, Engine::FontStyle::Bold);
    Engine::Image* field = UI::NewImage("InputField", f, {880, 170}, Color::White(), UiArt("text_box"));
    UI::Place(field->gameObject(), kBottom, {0, 85}, {880, 170});
    field->type = Engine::ImageType::Sliced;
    // Sliced with a border of 40 on all four sides, so the corners keep their form when the box is
    // stretched to 880 by 170.
    for (float& b : field->border) b = 40;
    Engine::InputField* input = TextField(field, {820, 130}, "Tell us what you would change", 42, 42,
                                          kSoftInk, Engine::TextAnchor::UpperLeft);
    input->multiLine = true;
    input->characterLimit = 500;
}

// Submit: grey until a star is chosen, then green, closing the sheet.
void Submit(RateManager& sheet, Engine::Transform* panel) {
    const Vector2 size{520, 140};
    Engine::Image* gray = UI::NewImage("SubmitGray", panel, size, kGreyPill, Art("pill"));
    UI::Place(gray->gameObject(), kBottom, {0, 120}, size);
    gray->type = Engine::ImageType::Sliced;
    for (float& b : gray->border) b = 60;
    // It takes taps yet has no button, so pressing Submit before choosing a star does nothing.
    gray->raycastTarget = true;
    Text("Caption", gray->transform(), kCentre, {0, 4}, {480, 140}, "Submit", 56, Engine::FontStyle::Bold,
         Color::White());
    sheet.objSubmitGray = gray->gameObject();
    // Same place, size and caption as the grey one, so the swap in OnStarClick looks like one
    // button changing colour.
    SimpleButton* green = Pill("SubmitGreen", panel, kBottom, {0, 120}, size, "Submit", kGreen, 56);
    RateManager* self = &sheet;
    green->onClick.AddPersistentListener([self] { self->HidePopup(); }, self);
    green->gameObject()->SetActive(false);
    sheet.objSubmitGreen = green->gameObject();
}

}  // namespace

Engine::GameObject* BuildRateSheet(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("RateSheet", parent);
    if (parent) UI::Fill(canvas->gameObject());
    auto* sheet = canvas->gameObject()->AddComponent<RateManager>();
    sheet->canvas = canvas;
    sheet->canvasGroup = Group(canvas->gameObject());

    Engine::Image* backdrop = Backdrop(canvas->transform());
    // It gets no listener here: RateManager adds its own once the sheet has slid in and removes it
    // on closing.
    sheet->btnBackdrop = backdrop->gameObject()->AddComponent<Engine::Button>();

    Engine::GameObject* container = UI::NewElement("Container", canvas->transform(), {1080, kPanelHeight});
    auto* rect = UI::Rect(container);
    // Anchored to the parent's bottom edge and stretched across it, with the pivot on the panel's
    // own lower edge. At y -852 the panel's top just meets that bottom edge, out of view, and at 0
    // the panel stands fully above it.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, kPanelHeight});
    rect->SetAnchoredPosition({0, -kPanelHeight});
    sheet->container = rect;
    sheet->panelHeight = kPanelHeight;
    Engine::Transform* panel = container->transform();

    Engine::Image* card =
        UI::NewImage("Card", panel, {1080, kPanelHeight + kBelow}, Color::White(), Art("card"));
    auto* cardRect = UI::Rect(card->gameObject());
    cardRect->SetAnchors({0, 0}, {1, 1});
    cardRect->SetPivot({0.5f, 0.5f});
    // With stretched anchors these are additions to the panel's size: 24 wider, 12 past each side,
    // and 80 taller, 932 in all. Moving the centre down by 40 puts all the extra height below and
    // leaves the top edges level.
    cardRect->SetSizeDelta({kSide * 2, kBelow});
    cardRect->SetAnchoredPosition({0, -kBelow / 2});
    card->type = Engine::ImageType::Sliced;
    for (float& b : card->border) b = 60;
    card->raycastTarget = true;  // a tap on the sheet is not a tap on the backdrop

    Picture("Grabber", panel, kTop, {0, -36}, {140, 14}, Art("pill"), kGrabber);
    Engine::GameObject* title = UI::NewElement("Title", panel, {1000, 200});
    UI::Place(title, kTop, {0, -170}, {1000, 200});
    Text("Question", title->transform(), kTop, {0, -40}, {1000, 90}, "Enjoying the game?", 72,
         Engine::FontStyle::Bold);
    Text("Hint", title->transform(), kTop, {0, -125}, {1000, 60}, "Tap a star to rate it", 44,
         Engine::FontStyle::Normal, kSoftInk);
    sheet->titleObject = title;
    Engine::GameObject* top = UI::NewElement("TopPoint", panel, {10, 10});
    UI::Place(top, kTop, kTopPointAt, {10, 10});
    sheet->topPoint = top->transform();

    StarRow(*sheet, panel);
    Feedback(*sheet, panel);
    Submit(*sheet, panel);
    // Closed until shown.
    canvas->SetEnabled(false);
    return canvas->gameObject();
}

Engine::GameObject* BuildPopupRate(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("RatePopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<Pindle::PopupRate>();
    // PopupRate::Start copies this name for the call that hides the popup.
    popup->popupName = "RatePopup";
    Engine::GameObject* sheet = BuildRateSheet(canvas->transform());
    popup->rateManager = sheet->GetComponent<RateManager>();
    return canvas->gameObject();
}

void Register() {
    Engine::Resources::RegisterTemplate(RATE_SHEET, &BuildRateSheet);
    BasePopup::RegisterTemplate<Pindle::PopupRate>(GameConst::Popup::POPUP_RATE, &BuildPopupRate);
}

}  // namespace RateSheetLayout
