#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"

namespace Vantix::Tools::UI {
class ButtonBase;
}

namespace Vantix::Features {
template <typename T>
class FeatureBox;
}

namespace Vantix::Tweening {
class UIPanelAnimation;
}

namespace Engine {
class Canvas;
class Image;
class Label;
class Sprite;
class Transform;
}  // namespace Engine

// Shared pieces of the screens' layouts at the 1080x1920 portrait reference.
namespace Ostrel::Box::Layout {

inline const Engine::Color kInk{0.20f, 0.22f, 0.30f, 1};
inline const Engine::Color kCard{1, 1, 1, 0.96f};
inline const Engine::Color kAccent{0.36f, 0.55f, 0.95f, 1};
inline const Engine::Color kAdAccent{1.0f, 0.62f, 0.26f, 1};
// The banner ad's strip along the bottom edge; no button may lie in it.
inline constexpr float kBannerHeight = 160;

// A sprite of the shared UI kit, by its name under sprites/ui/.
std::shared_ptr<Engine::Sprite> UiSprite(const std::string& name);

// A box root: a canvas scaled to the reference, its box component added by the caller.
Engine::Canvas* BoxRoot(const std::string& name, Engine::Transform* parent);
// An empty element stretched over its parent.
Engine::GameObject* Group(const std::string& name, Engine::Transform* parent);
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite,
                       Engine::Color color = Engine::Color::White());

// A pill button: a hit area with the button component T, and inside it `Content` (what the press
// shrinks) with the pill, an icon and a caption. The icon sits on the left when there is a
// caption, centred without one.
struct ButtonParts {
    Engine::GameObject* root = nullptr;
    Engine::Transform* content = nullptr;
    Engine::Image* pill = nullptr;
    Engine::Label* caption = nullptr;
};
ButtonParts PillButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, const std::string& icon,
                       const std::string& caption, Engine::Color color);

// The game's click sound and vibration on every press of the button.
void ClickFeedback(Vantix::Tools::UI::ButtonBase& button);

// The box's opening: its card scales from `from` of its size to full size in `duration` seconds.
// Closing plays no effect, so the box goes at once. The caller may add listeners to the result.
Vantix::Tweening::UIPanelAnimation* PopIn(Vantix::Features::FeatureBox<void>& box, Engine::Canvas* canvas,
                                          Engine::Transform* card, float from, float duration = 0.25f);

template <typename T>
T* WireButton(const ButtonParts& parts) {
    T* button = parts.root->AddComponent<T>();
    button->_content = parts.content;
    button->targetGraphic = parts.pill;
    ClickFeedback(*button);
    return button;
}

}  // namespace Ostrel::Box::Layout
