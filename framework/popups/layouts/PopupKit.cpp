/*
 * Assembles the reusable pieces that popup layouts are made of. Most helpers create an element
 * under the given parent and then anchor it, returning a raw pointer so the caller can adjust it
 * or wire it into a popup component. The larger pieces build on the smaller: Pill and TextField
 * use Text for their labels, and CloseCross is a Pill without a caption plus a Picture for its
 * icon.
 */
#include "framework/popups/layouts/PopupKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"

namespace PopupKit {

namespace UI = Engine::UI;

// Callers pass a bare name: Art("card") loads "sprites/popups/card".
std::shared_ptr<Engine::Sprite> Art(const std::string& name) {
    return Engine::Sprite::Load("sprites/popups/" + name);
}

// Order 0 is only a starting value; the toast and scene transition layouts overwrite it with their
// own.
Engine::Canvas* Root(const std::string& name, Engine::Transform* parent) {
    return UI::NewCanvas(name, 0, parent);
}

Engine::CanvasGroup* Group(Engine::GameObject* go) {
    return go->AddComponent<Engine::CanvasGroup>();
}

Engine::Image* Backdrop(Engine::Transform* parent, Engine::Color color) {
    Engine::Image* image = UI::NewImage("Backdrop", parent, {1080, 1920}, color);
    // The reference size passed above is only the initial one; Fill then fits the panel to its
    // parent, which may have another aspect ratio.
    UI::Fill(image->gameObject());
    image->raycastTarget = true;
    return image;
}

Engine::Image* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, Engine::Color color) {
    Engine::Image* card = UI::NewImage(name, parent, size, color, Art("card"));
    UI::Place(card->gameObject(), kCentre, at, size);
    card->type = Engine::ImageType::Sliced;
    // Slicing keeps the rounded corners undistorted while the middle stretches: with 60 on each
    // edge, an 800-wide card has 680 left between its borders.
    for (float& b : card->border) b = 60;
    card->raycastTarget = true;
    return card;
}

Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 at, Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite,
                       Engine::Color color) {
    Engine::Image* image = UI::NewImage(name, parent, size, color, std::move(sprite));
    UI::Place(image->gameObject(), anchor, at, size);
    // Decoration must not take touches meant for what lies beneath; CloseCross relies on this, as
    // its icon covers the middle of the button.
    image->raycastTarget = false;
    return image;
}

Engine::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                    Engine::Vector2 at, Engine::Vector2 size, const std::string& text, int fontSize,
                    Engine::FontStyle style, Engine::Color color) {
    Engine::Label* label = UI::NewLabel(name, parent, size, text, fontSize, style, color);
    UI::Place(label->gameObject(), anchor, at, size);
    return label;
}

Vantix::Tools::UI::SimpleButton* Pill(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size,
                                      const std::string& caption, Engine::Color color, int fontSize) {
    // The root has zero alpha and serves as the touch area, carrying the anchor, the size and the
    // button component. Everything visible hangs under Content, so the art can be moved or scaled
    // there without changing the area that reacts.
    Engine::Image* hit = UI::NewImage(name, parent, size, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), anchor, at, size);
    Engine::GameObject* content = UI::NewElement("Content", hit->transform());
    UI::Fill(content);
    Engine::Image* pill = UI::NewImage("Pill", content->transform(), size, color, Art("pill"));
    UI::Fill(pill->gameObject());
    pill->type = Engine::ImageType::Sliced;
    for (float& b : pill->border) b = 60;
    // The art is left out of hit testing, leaving touches to the transparent root.
    pill->raycastTarget = false;
    // The caption box is 40 narrower than the button, 20 on each side, so a 460-wide pill gives
    // its text 420. The offset of 4 lifts it slightly above the centre.
    Engine::Label* title = Text("Caption", content->transform(), kCentre, {0, 4}, {size.x - 40, size.y},
                                caption, fontSize, Engine::FontStyle::Bold, Engine::Color::White());
    auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->_content = content->transform();
    // This is the visible pill, not the root image, whose zero alpha would hide any tint.
    button->targetGraphic = pill;
    button->title = title;
    return button;
}

Vantix::Tools::UI::SimpleButton* CloseCross(Engine::Transform* parent, Engine::Vector2 anchor,
                                            Engine::Vector2 at, const std::string& name) {
    Vantix::Tools::UI::SimpleButton* close = Pill(name, parent, anchor, at, {110, 110}, "", kGrey, 48);
    // Parented to the button's content rather than its root, so the cross follows whatever happens
    // to the grey pill.
    Picture("Icon", close->_content.Get(), kCentre, {0, 0}, {70, 70},
            Engine::Sprite::Load("sprites/ui/close"));
    return close;
}

Engine::InputField* TextField(Engine::Image* box, Engine::Vector2 inner, const std::string& hint,
                              int fontSize, int hintFontSize, Engine::Color hintColor,
                              Engine::TextAnchor alignment, Engine::FontStyle style) {
    Engine::Label* typed = Text("Text", box->transform(), kCentre, {0, 0}, inner, "", fontSize, style);
    // Both labels share the same box and alignment, so typed text appears where the hint stood.
    typed->alignment = alignment;
    Engine::Label* placeholder = Text("Placeholder", box->transform(), kCentre, {0, 0}, inner, hint,
                                      hintFontSize, Engine::FontStyle::Normal, hintColor);
    placeholder->alignment = alignment;
    // The input component goes on the box's own object, so `box` must not be null and should not
    // already carry one.
    auto* input = box->gameObject()->AddComponent<Engine::InputField>();
    input->targetGraphic = box;
    input->textComponent = typed;
    input->placeholder = placeholder;
    return input;
}

}  // namespace PopupKit
