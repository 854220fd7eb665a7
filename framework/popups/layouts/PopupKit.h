#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class Label;
class Sprite;
class Transform;
}  // namespace Engine

namespace Vantix::Tools::UI {
class SimpleButton;
}

// Shared pieces of the template popups' layouts at the 1080x1920 portrait reference: a dimmed
// backdrop, a white rounded card, labels and pill buttons.
namespace PopupKit {

inline const Engine::Color kInk{0.20f, 0.22f, 0.30f, 1};
inline const Engine::Color kSoftInk{0.42f, 0.45f, 0.55f, 1};
inline const Engine::Color kDim{0.08f, 0.09f, 0.16f, 0.72f};
inline const Engine::Color kBlue{0.36f, 0.55f, 0.95f, 1};
inline const Engine::Color kOrange{1.0f, 0.62f, 0.26f, 1};
inline const Engine::Color kGrey{0.62f, 0.65f, 0.72f, 1};

inline const Engine::Vector2 kCentre{0.5f, 0.5f};
inline const Engine::Vector2 kTop{0.5f, 1};
inline const Engine::Vector2 kBottom{0.5f, 0};

std::shared_ptr<Engine::Sprite> Art(const std::string& name);

// The popup's own canvas over the screen; its popup component is added by the caller.
Engine::Canvas* Root(const std::string& name, Engine::Transform* parent);
Engine::CanvasGroup* Group(Engine::GameObject* go);
// A full-screen panel that catches every touch.
Engine::Image* Backdrop(Engine::Transform* parent, Engine::Color color = kDim);
Engine::Image* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, Engine::Color color = Engine::Color::White());
// An image that lets touches through.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 at, Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite,
                       Engine::Color color = Engine::Color::White());
Engine::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                    Engine::Vector2 at, Engine::Vector2 size, const std::string& text, int fontSize,
                    Engine::FontStyle style = Engine::FontStyle::Normal, Engine::Color color = kInk);
Vantix::Tools::UI::SimpleButton* Pill(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size,
                                      const std::string& caption, Engine::Color color, int fontSize = 60);
// A round grey button with a white cross, by default in the top-right corner of `parent`.
Vantix::Tools::UI::SimpleButton* CloseCross(Engine::Transform* parent, Engine::Vector2 anchor = {1, 1},
                                            Engine::Vector2 at = {-80, -80},
                                            const std::string& name = "CloseButton");
// Makes `box` a text box: the typed text and its hint ("Text" and "Placeholder") fill `inner` at its
// centre.
Engine::InputField* TextField(Engine::Image* box, Engine::Vector2 inner, const std::string& hint,
                              int fontSize, int hintFontSize, Engine::Color hintColor = kSoftInk,
                              Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                              Engine::FontStyle style = Engine::FontStyle::Normal);

}  // namespace PopupKit
