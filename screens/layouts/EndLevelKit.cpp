/*
 * Builds the widgets the end-of-level style screens are assembled from: panels, pictures, cards,
 * labels, pill buttons and bars. Each function creates its elements under the given parent and
 * returns the piece a caller goes on to wire up, which for a composite may be an inner part. Touch
 * handling is split on purpose: covers and a button's clear hit area are there to take touches,
 * while pictures, cards, pill art and bars switch raycasts off so they never block what lies
 * beneath. Root and Text hand over to PopupKit, so these screens share the popups' canvas setup
 * and text style.
 */
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"

namespace Ostrel::Box::EndLayout {

namespace UI = Engine::UI;

std::shared_ptr<Engine::Sprite> EndLevelSprite(const std::string& name) {
    return Engine::Sprite::Load("sprites/endlevel/" + name);
}

Engine::Canvas* Root(const std::string& name, Engine::Transform* parent) {
    return PopupKit::Root(name, parent);
}

Engine::GameObject* Layer(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::NewElement(name, parent);
    UI::Fill(go);
    return go;
}

Engine::Image* Cover(const std::string& name, Engine::Transform* parent, Engine::Color color) {
    Engine::Image* image = UI::NewImage(name, parent, {1080, 1920}, color);
    // The 1080 x 1920 size is a starting value; filling the parent lets the panel cover it at
    // other sizes too.
    UI::Fill(image->gameObject());
    image->raycastTarget = true;
    return image;
}

Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 at, Engine::Vector2 size, const std::string& sprite,
                       Engine::Color color) {
    // An empty name must skip the load, or the bare folder path would be asked for. Callers use
    // this for icons whose sprite is set later, such as the pen and background icons.
    Engine::Image* image =
        UI::NewImage(name, parent, size, color, sprite.empty() ? nullptr : EndLevelSprite(sprite));
    UI::Place(image->gameObject(), anchor, at, size);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Engine::Image* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size) {
    Engine::Image* card = UI::NewImage(name, parent, size, kCardColor, EndLevelSprite("card"));
    UI::Place(card->gameObject(), kCentre, at, size);
    card->type = Engine::ImageType::Sliced;
    // Nine-slice borders keep the rounded corners unstretched while the edges and middle grow with
    // the card.
    for (float& b : card->border) b = 60;
    card->raycastTarget = false;
    return card;
}

Engine::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                    Engine::Vector2 at, Engine::Vector2 size, const std::string& text, int fontSize,
                    Engine::FontStyle style, Engine::Color color) {
    return PopupKit::Text(name, parent, anchor, at, size, text, fontSize, style, color);
}

Vantix::Tools::UI::SimpleButton* Pill(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size,
                                      const std::string& caption, Engine::Color color, int fontSize) {
    // The root is a fully clear image that takes the touches. The visible parts sit in a Content
    // child, so when a press shrinks the content the touch area keeps its full size.
    Engine::Image* hit = UI::NewImage(name, parent, size, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), anchor, at, size);
    Engine::GameObject* content = Layer("Content", hit->transform());
    Engine::Image* pill = UI::NewImage("Pill", content->transform(), size, color, EndLevelSprite("button"));
    UI::Fill(pill->gameObject());
    pill->type = Engine::ImageType::Sliced;
    // The pill's whole round end (its 70 px radius and the 4 px margin) is border, so no arc is stretched.
    for (float& b : pill->border) b = 74;
    // Touches must land on the hit image, which carries the button component, not on the art above
    // it.
    pill->raycastTarget = false;
    // The caption is 40 narrower than the button, 20 free on either side: a 640 wide button leaves
    // 600 for text. It also sits 4 above the centre.
    Engine::Label* title = Text("Caption", content->transform(), kCentre, {0, 4}, {size.x - 40, size.y},
                                caption, fontSize, Engine::FontStyle::Bold, Engine::Color::White());
    auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->_content = content->transform();
    // The target graphic is the visible pill, not the clear hit image, so code that restyles the
    // button through it changes what the player sees. The info screens' close button relies on
    // this.
    button->targetGraphic = pill;
    button->title = title;
    Layout::ClickFeedback(*button);
    return button;
}

namespace {

// The bar sprite's rounded ends: its corner radius, half its height.
constexpr float kBarRadius = 24;

// Nine-sliced, so its ends stay round at any length.
Engine::Image* Groove(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                      Engine::Vector2 size) {
    Engine::Image* groove = UI::NewImage(name, parent, size, kTrack, EndLevelSprite("bar"));
    UI::Place(groove->gameObject(), kCentre, at, size);
    groove->type = Engine::ImageType::Sliced;
    for (float& b : groove->border) b = kBarRadius;
    groove->raycastTarget = false;
    return groove;
}

}  // namespace

Engine::Image* FillBar(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                       Engine::Vector2 size, Engine::Color color) {
    // Returns the fill, not the groove; the groove is its parent. A filled image shows part of its
    // sprite by amount while its rect stays full size, unlike Bar, where the rect itself changes.
    Engine::Image* groove = Groove(name, parent, at, size);
    Engine::Image* fill = UI::NewImage("Fill", groove->transform(), size, color, EndLevelSprite("bar"));
    UI::Fill(fill->gameObject());
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    for (float& b : fill->border) b = kBarRadius;
    fill->raycastTarget = false;
    return fill;
}

Engine::Slider* Bar(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, Engine::Color color) {
    // The slider lives on the groove and sizes the fill inside the Fill Area layer. Since the
    // fill's rect changes length, it is sliced and its ends stay round at partial values.
    Engine::Image* groove = Groove(name, parent, at, size);
    Engine::GameObject* area = Layer("Fill Area", groove->transform());
    Engine::Image* fill = UI::NewImage("Fill", area->transform(), size, color, EndLevelSprite("bar"));
    UI::Fill(fill->gameObject());
    fill->type = Engine::ImageType::Sliced;
    for (float& b : fill->border) b = kBarRadius;
    fill->raycastTarget = false;
    auto* slider = groove->gameObject()->AddComponent<Engine::Slider>();
    slider->fillRect = UI::Rect(fill->gameObject());
    slider->SetInteractable(false);
    // A selectable that is not interactable would normally take on its disabled look; with no
    // transition the bar keeps its own colours.
    slider->transition = Engine::SelectableTransition::None;
    return slider;
}

}  // namespace Ostrel::Box::EndLayout
