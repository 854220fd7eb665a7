#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Font.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Label;
class Slider;
class Sprite;
class Transform;
}  // namespace Engine

namespace Vantix::Tools::UI {
class SimpleButton;
}

// Pieces of the end-of-level, chest and award layouts at the 1080x1920 portrait reference.
namespace Ostrel::Box::EndLayout {

inline const Engine::Color kInk{0.20f, 0.22f, 0.30f, 1};
inline const Engine::Color kSoftInk{0.42f, 0.45f, 0.55f, 1};
inline const Engine::Color kCardColor{1, 1, 1, 1};
// The end screens' backdrop: opaque, so neither the play screen nor an end screen under another
// shows through.
inline const Engine::Color kDim{0.08f, 0.09f, 0.16f, 1};
inline const Engine::Color kGreen{0.30f, 0.74f, 0.52f, 1};
inline const Engine::Color kBlue{0.36f, 0.55f, 0.95f, 1};
inline const Engine::Color kOrange{1.0f, 0.62f, 0.26f, 1};
inline const Engine::Color kTrack{0.90f, 0.92f, 0.97f, 1};

inline const Engine::Vector2 kCentre{0.5f, 0.5f};
inline const Engine::Vector2 kTop{0.5f, 1};
inline const Engine::Vector2 kBottom{0.5f, 0};

// A sprite of the end-of-level screens, by its name under sprites/endlevel/.
std::shared_ptr<Engine::Sprite> EndLevelSprite(const std::string& name);

// The box's canvas, covering the screen.
Engine::Canvas* Root(const std::string& name, Engine::Transform* parent);
// An element stretched over its parent.
Engine::GameObject* Layer(const std::string& name, Engine::Transform* parent);
// A full-screen panel that catches every touch; `color` may be clear.
Engine::Image* Cover(const std::string& name, Engine::Transform* parent, Engine::Color color);
// An image that keeps its aspect and lets touches through; no sprite when `sprite` is empty.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 at, Engine::Vector2 size, const std::string& sprite,
                       Engine::Color color = Engine::Color::White());
// A white rounded card.
Engine::Image* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size);
Engine::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                    Engine::Vector2 at, Engine::Vector2 size, const std::string& text, int fontSize,
                    Engine::FontStyle style = Engine::FontStyle::Normal, Engine::Color color = kInk);
// A pill button with its caption; pressing shrinks its content.
Vantix::Tools::UI::SimpleButton* Pill(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size,
                                      const std::string& caption, Engine::Color color, int fontSize = 60);
// A horizontal bar as a filled image over its groove.
Engine::Image* FillBar(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                       Engine::Vector2 size, Engine::Color color);
// A slider for display only: a groove and a fill, no handle, no input.
Engine::Slider* Bar(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, Engine::Color color);

}  // namespace Ostrel::Box::EndLayout
