/*
 * Provides the building blocks the screen layouts are put together from: stretched groups,
 * pictures, pill buttons, click feedback and an opening animation. A pill is built in two steps:
 * PillButton makes the elements and returns them as ButtonParts, then WireButton in the header
 * adds the button component to them and calls ClickFeedback. Touches are meant for the pill's
 * transparent root, so the pictures and the pill itself are taken out of raycasts.
 */
#include "screens/layouts/LayoutKit.h"

#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/ButtonBase.h"
#include "screens/widgets/ButtonClick.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace Ostrel::Box::Layout {

std::shared_ptr<Engine::Sprite> UiSprite(const std::string& name) {
    return Engine::Sprite::Load("sprites/ui/" + name);
}

// The canvas starts at sorting order 0; the layouts give the box its real place through
// `orderInLayer`.
Engine::Canvas* BoxRoot(const std::string& name, Engine::Transform* parent) {
    return Engine::UI::NewCanvas(name, 0, parent);
}

Engine::GameObject* Group(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::UI::NewElement(name, parent);
    Engine::UI::Fill(go);
    return go;
}

// An empty `sprite` gives a plain coloured rectangle. The picture ignores touches, so one laid
// over a button does not block it, and it keeps the sprite's proportions, so the drawn part can be
// smaller than `size`.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite,
                       Engine::Color color) {
    Engine::Image* image =
        Engine::UI::NewImage(name, parent, size, color, sprite.empty() ? nullptr : UiSprite(sprite));
    Engine::UI::Place(image->gameObject(), anchor, position, size);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Lays out icon and caption from the size. For 380x160 with a caption, the icon is 99.2 px,
// centred 89.6 px from the left; the caption is 240.8 px wide and ends 20 px before the right
// edge. Without a caption `parts.caption` stays null, so callers must not rely on it.
ButtonParts PillButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, const std::string& icon,
                       const std::string& caption, Engine::Color color) {
    ButtonParts parts;
    Engine::Image* hit = Engine::UI::NewImage(name, parent, size, Engine::Color(1, 1, 1, 0));
    Engine::UI::Place(hit->gameObject(), anchor, position, size);
    parts.root = hit->gameObject();

    Engine::GameObject* content = Group("Content", parts.root->transform());
    parts.content = content->transform();
    parts.pill = Engine::UI::NewImage("Pill", parts.content, size, color, UiSprite("pill"));
    Engine::UI::Fill(parts.pill->gameObject());
    parts.pill->type = Engine::ImageType::Sliced;
    // The pill's whole round end (its 70 px radius and the 4 px margin) is border, so no arc is stretched.
    for (float& b : parts.pill->border) b = 74;
    // The root takes the touch, so the area that reacts keeps its size while the content shrinks
    // under a press.
    parts.pill->raycastTarget = false;

    const float iconSize = size.y * 0.62f;
    const bool captioned = !caption.empty();
    if (!icon.empty()) {
        Engine::Vector2 at =
            captioned ? Engine::Vector2(iconSize * 0.5f + size.y * 0.25f, 0) : Engine::Vector2(0, 0);
        Picture("Icon", parts.content, captioned ? Engine::Vector2(0, 0.5f) : Engine::Vector2(0.5f, 0.5f), at,
                {iconSize, iconSize}, icon);
    }
    if (captioned) {
        parts.caption = Engine::UI::NewLabel("Caption", parts.content, {size.x - iconSize - 40, size.y},
                                             caption, 52, Engine::FontStyle::Bold, Engine::Color::White());
        Engine::UI::Place(parts.caption->gameObject(), {1, 0.5f}, {-(size.x - iconSize - 40) * 0.5f - 20, 0},
                          {size.x - iconSize - 40, size.y});
    }
    return parts;
}

// Adds a new component and listener on each call, so a second call on the same button would make
// every press click twice. WireButton already calls this.
void ClickFeedback(Vantix::Tools::UI::ButtonBase& button) {
    auto* click = button.gameObject()->AddComponent<Ostrel::UI::ButtonClick>();
    button.onClick.AddPersistentListener([click] { click->Click(); }, click);
}

// Replaces whatever animation the box had in `UIAnimation`. The canvas must already be in place,
// as the panel component is added to its object, while only `card` is scaled.
Vantix::Tweening::UIPanelAnimation* PopIn(Vantix::Features::FeatureBox<void>& box, Engine::Canvas* canvas,
                                          Engine::Transform* card, float from, float duration) {
    auto* panel = canvas->gameObject()->AddComponent<Vantix::Tweening::UIPanelAnimation>();
    auto& pop = panel->Add<Vantix::Tweening::Panel::Scale>();
    pop.target = card;
    pop.StartValue = from;
    pop.EndValue = 1.0f;
    pop.Duration = duration;
    pop.UseCloseEffect = false;
    box.hasAnimation = true;
    box.UIAnimation = panel;
    return panel;
}

}  // namespace Ostrel::Box::Layout
