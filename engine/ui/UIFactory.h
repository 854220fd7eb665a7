#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace Engine {

class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;

// Short builders for layouts written in code: every element gets a rect transform.
namespace UI {
GameObject* NewElement(std::string name, Transform* parent, Vector2 size = {100, 100});
RectTransform* Rect(GameObject* go);
// A root canvas scaled so the whole 1080x1920 portrait reference is on screen: it fits the width
// on screens narrower than 9:16 and the height on wider ones, and extends past the reference along
// the other side, where elements anchored to the edges follow them.
Canvas* NewCanvas(std::string name, int sortingOrder, Transform* parent = nullptr,
                  RenderMode mode = RenderMode::ScreenSpaceOverlay);
Image* NewImage(std::string name, Transform* parent, Vector2 size, Color color = Color::White(),
                std::shared_ptr<Sprite> sprite = nullptr);
Label* NewLabel(std::string name, Transform* parent, Vector2 size, std::string text, int fontSize = 44,
                FontStyle style = FontStyle::Normal, Color color = Color::Black());
// Places an element by anchors (min == max for a point), pivot and anchored position.
void Place(GameObject* go, Vector2 anchor, Vector2 anchoredPosition, Vector2 size,
           Vector2 pivot = {0.5f, 0.5f});
void Fill(GameObject* go);
}  // namespace UI

}  // namespace Engine
