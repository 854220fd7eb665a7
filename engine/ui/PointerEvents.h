#pragma once

#include "engine/base/Vector2.h"

namespace Engine {

class GameObject;

// One pointer's event as the UI delivers it. The mouse is pointer 0, touches count from 1;
// -1 is never used.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin lower left
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    bool dragging = false;
    bool used = false;
    // Set on every press; a scroll view that takes the drag clears it, so the release clicks
    // nothing under the finger.
    bool eligibleForClick = true;
};

// Handlers a component implements to receive pointer events. Each event goes to the first
// handler of its kind from the hit object up through its parents.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Every move of a pressed pointer, sent to the object that took the press (pointer capture).
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace Engine
