/*
 * Builds UI objects in code: the element is created with a RectTransform under its parent,
 * components are added and filled in, and the new component or object is returned. The image and
 * label builders go through NewElement, while Rect is the shared way back from an object to its
 * rect transform.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

GameObject* NewElement(std::string name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    Rect(go)->SetSizeDelta(size);
    return go;
}

RectTransform* Rect(GameObject* go) {
    // Gives null both for a null object and for one whose transform is not a RectTransform; Place
    // and Fill then do nothing.
    return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

Canvas* NewCanvas(std::string name, int sortingOrder, Transform* parent, RenderMode mode) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    // The layout runs last, once the scaler, mode and order are set, so it works from the final
    // settings.
    c->UpdateLayout();
    return c;
}

Image* NewImage(std::string name, Transform* parent, Vector2 size, Color color,
                std::shared_ptr<Sprite> sprite) {
    GameObject* go = NewElement(std::move(name), parent, size);
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Label* NewLabel(std::string name, Transform* parent, Vector2 size, std::string text, int fontSize,
                FontStyle style, Color color) {
    GameObject* go = NewElement(std::move(name), parent, size);
    auto* l = go->AddComponent<Label>();
    l->SetText(std::move(text));
    l->fontSize = fontSize;
    l->fontStyle = style;
    l->color = color;
    return l;
}

void Place(GameObject* go, Vector2 anchor, Vector2 anchoredPosition, Vector2 size, Vector2 pivot) {
    RectTransform* rt = Rect(go);
    if (!rt) return;
    // Passing one point as both minimum and maximum pins the element there instead of stretching
    // it between two anchors.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
}

void Fill(GameObject* go) {
    if (RectTransform* rt = Rect(go)) rt->Stretch();
}

}  // namespace Engine::UI
