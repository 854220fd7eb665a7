/*
 * Builds the object tree of the rating popup and hands the parts that change at run time to its
 * RateBox component. Build makes the canvas, the box and the card, then StarRow and Feedback fill
 * the card and store their pieces in that same box, so the component has to exist before either
 * runs. Presses travel back through the listeners added here: a star calls ChooseStar, the submit
 * button HidePopup, and the cross CloseRate followed by Close. RegisterRateBox passes on the
 * builder itself, not a finished popup.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/layouts/PopupLayouts.h"
#include "screens/popups/RateBox.h"

namespace Ostrel::Box::PopupLayout {
namespace {

using Engine::Vector2;
using namespace EndLayout;
namespace UI = Engine::UI;

// The row starts 800 by 160, centred 60 above the middle, and ends 600 by 120. Both sides shrink
// to three quarters, so the stars keep their proportions; change one side of either size and they
// distort.
const Vector2 kStarsStart{0, 60};
const Vector2 kSizeStart{800, 160};
const Vector2 kSizeEnd{600, 120};
// Distance between neighbouring star centres at the starting width. It becomes a fraction before
// use as an anchor: 160 / 800 = 0.2 of the row.
constexpr float kStarStep = 160;
// Half a star's width, as a fraction of the row's.
constexpr float kStarWidth = 0.09f;

Engine::Image* Sprite(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                      Vector2 size, const char* sprite) {
    Engine::Image* image = UI::NewImage(name, parent, size, Engine::Color::White(), Layout::UiSprite(sprite));
    UI::Place(image->gameObject(), anchor, at, size);
    // Decoration must not catch touches meant for what lies around or beneath it.
    image->raycastTarget = false;
    return image;
}

// The five star buttons, spread over the row and scaling with it: each a grey star with its lit
// overlay, which the box switches.
void StarRow(RateBox& box, Engine::Transform* area) {
    Engine::GameObject* row = UI::NewElement("StarRow", area, kSizeStart);
    UI::Place(row, kCentre, kStarsStart, kSizeStart);
    box.starRow = row;
    box.starsTrans = UI::Rect(row);
    // The box gets the same constants that place the row, so its idea of the start cannot drift
    // from the layout.
    box.starsStart = kStarsStart;
    box.sizeStart = kSizeStart;
    box.sizeEnd = kSizeEnd;
    RateBox* self = &box;
    for (int k = 0; k < 5; ++k) {
        // Offset of the star from the row's middle, as a fraction of the width. For k = 0 it is -2
        // * 0.2 = -0.4, so the star is centred on 0.1 and spans 0.01 to 0.19; k = 4 mirrors it at
        // 0.81 to 0.99.
        const float x = (static_cast<float>(k) - 2) * kStarStep / kSizeStart.x;
        Engine::Image* hit = UI::NewImage("Star" + std::to_string(k + 1), row->transform(), {150, 150},
                                          Engine::Color(1, 1, 1, 0));
        auto* rect = UI::Rect(hit->gameObject());
        // Anchored by fractions of the row, so the stars close up as the row shrinks.
        rect->SetAnchors({0.5f + x - kStarWidth, 0}, {0.5f + x + kStarWidth, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        // A zero delta leaves the size entirely to the anchors, replacing the 150 by 150 given at
        // creation. A star takes 0.18 of the row: 144 wide at 800, 108 at 600.
        rect->SetSizeDelta({0, 0});
        Engine::GameObject* content = Layer("Content", hit->transform());
        Engine::Image* grey = UI::NewImage("Empty", content->transform(), {150, 150}, Engine::Color::White(),
                                           Layout::UiSprite("star_empty"));
        UI::Fill(grey->gameObject());
        grey->raycastTarget = false;
        Engine::Image* lit = UI::NewImage("Lit", content->transform(), {150, 150}, Engine::Color::White(),
                                          Layout::UiSprite("star"));
        UI::Fill(lit->gameObject());
        lit->raycastTarget = false;
        lit->gameObject()->SetActive(false);
        // Overlays start hidden and are stored from left to right, so star n is found at index n -
        // 1.
        box.stars.push_back(lit->gameObject());
        auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
        button->_content = content->transform();
        button->targetGraphic = grey;
        // Copied for each star because the press comes long after the loop has ended. ChooseStar
        // therefore receives 1 to 5, not an index from 0.
        const int n = k + 1;
        button->onClick.AddPersistentListener([self, n] { self->ChooseStar(n); }, self);
    }
}

// Builds the question, the text field and the submit button as one panel, which is left active
// here. Measured from the centre it spans -460 to 160, across the stars at their start (-20 to
// 140) but clear of them at their target (240 to 360).
void Feedback(RateBox& box, Engine::Transform* card) {
    Engine::GameObject* panel = UI::NewElement("Feedback", card, {800, 620});
    UI::Place(panel, kCentre, {0, -150}, {800, 620});
    box.feedback = panel;
    box.feedbackTrans = panel->transform();
    Engine::Transform* p = panel->transform();
    Text("Ask", p, kTop, {0, -40}, {760, 80}, "How can we make it better?", 46, Engine::FontStyle::Bold);

    Engine::Image* field =
        UI::NewImage("InputField", p, {760, 300}, Engine::Color::White(), Layout::UiSprite("text_box"));
    UI::Place(field->gameObject(), kTop, {0, -250}, {760, 300});
    field->type = Engine::ImageType::Sliced;
    for (float& b : field->border) b = 40;
    // The typed text and the hint share one rectangle, font size and corner, so writing begins
    // exactly where the hint stood.
    Engine::Label* typed = Text("Text", field->transform(), kCentre, {0, 0}, {700, 260}, "", 42);
    typed->alignment = Engine::TextAnchor::UpperLeft;
    Engine::Label* hint = Text("Placeholder", field->transform(), kCentre, {0, 0}, {700, 260},
                               "Tell us what you would change", 42, Engine::FontStyle::Normal, kSoftInk);
    hint->alignment = Engine::TextAnchor::UpperLeft;
    auto* input = field->gameObject()->AddComponent<Engine::InputField>();
    input->targetGraphic = field;
    input->textComponent = typed;
    input->placeholder = hint;
    input->multiLine = true;
    input->characterLimit = 500;
    box.inputField = input;

    auto* submit = Pill("SubmitButton", p, kBottom, {0, 80}, {480, 140}, "Submit",
                        Engine::Color(0.75f, 0.77f, 0.83f, 1), 56);
    // The live colour over the grey pill, under the caption, once the button takes presses.
    Engine::Image* live = UI::NewImage("SubmitBackground", submit->_content.Get(), {480, 140}, kGreen,
                                       EndLevelSprite("button"));
    UI::Fill(live->gameObject());
    live->type = Engine::ImageType::Sliced;
    for (float& b : live->border) b = 60;
    live->raycastTarget = false;
    // A new child comes last and would cover the caption. Index 1 puts it directly after the
    // pill's first child and pushes the caption behind it in the list, so the caption is drawn on
    // top.
    live->transform()->SetSiblingIndex(1);
    live->gameObject()->SetActive(false);
    box.submitBackground = live->gameObject();
    // The answer counts once sent: interstitials may play, and the prompt does not come back.
    RateBox* self = &box;
    submit->onClick.AddPersistentListener([self] { self->HidePopup(); }, self);
    box.submitButton = submit;
}

Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("RateBox", parent);
    auto* box = canvas->gameObject()->AddComponent<RateBox>();
    box->canvas = canvas;
    box->orderInLayer = kRateOrder;

    Cover("Backdrop", canvas->transform(), kDim);
    Engine::Image* card = Card("Card", canvas->transform(), {0, 0}, {920, 1180});
    Engine::Transform* c = card->transform();
    Sprite("Badge", c, kTop, {0, -130}, {170, 170}, "star");
    Engine::Label* title =
        Text("TxtTitle", c, kCentre, {0, 250}, {820, 220},
             "Do you enjoy the game?\n<size=44>Tap a star to rate it</size>", 66, Engine::FontStyle::Bold);
    // The title spans 140 to 360 above the centre, the same band the stars move into, so the box
    // is given the whole object and not just the label.
    box->txtTitle = title->gameObject();

    Engine::GameObject* area = Layer("StarsArea", c);
    box->rootRect = UI::Rect(area);
    // A marker without any graphic: it has the row's final size and sits at 300, which is 240
    // above the row's start.
    Engine::GameObject* target = UI::NewElement("StarsTarget", area->transform(), kSizeEnd);
    UI::Place(target, kCentre, {0, 300}, kSizeEnd);
    box->targetRect = UI::Rect(target);
    StarRow(*box, area->transform());
    Feedback(*box, c);

    auto* close = Pill("CloseButton", c, {1, 1}, {-80, -80}, {110, 110}, "", kSoftInk, 48);
    Engine::Image* x = UI::NewImage("Icon", close->_content.Get(), {70, 70}, Engine::Color::White(),
                                    Layout::UiSprite("close"));
    x->raycastTarget = false;
    // Closing answers the prompt too; the box leaves the closing itself to its button.
    close->onClick.AddPersistentListener(
        [box] {
            box->CloseRate();
            box->Close();
        },
        box);

    // Created after the card so that it lies over every button in it once switched on. Its alpha
    // is zero, so covering the popup changes nothing on screen.
    Engine::Image* block = Cover("Block", canvas->transform(), Engine::Color(1, 1, 1, 0));
    block->gameObject()->SetActive(false);
    box->block = block->gameObject();

    Layout::PopIn(*box, canvas, c, 0.8f);
    return canvas->gameObject();
}

}  // namespace

// Has to run before the first RateBox is requested, as this is what ties the type to its builder.
void RegisterRateBox() {
    Vantix::Features::RegisterBoxTemplate<RateBox>(&Build);
}

}  // namespace Ostrel::Box::PopupLayout
