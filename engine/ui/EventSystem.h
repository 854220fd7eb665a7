#pragma once

#include <map>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;
class GameObject;

enum class PointerPhase { Down, Move, Up };

// Turns pointer input into UI events: ray-casts the topmost graphic by canvas sorting and
// hierarchy order, sends enter/exit/down/up/click and drag events, and keeps each pressed pointer
// with the element that took its down. The window and headless tests feed the same entry point.
class EventSystem {
public:
    static void ProcessPointer(int pointerId, PointerPhase phase, Vector2 screenPosition);
    // Topmost graphics under a screen point, front first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPosition);
    static Graphic* Raycast(Vector2 screenPosition);

    // A press, release or click handed on to a hit by a component that caught the pointer itself
    // (the developer tools' hand pointer): the object whose handler `hit` reaches (itself or its nearest
    // parent with an enabled one; null for none, or when a canvas group makes it non-interactable),
    // and the call of that handler.
    enum class Handed { PointerDown, PointerUp, Click };
    static GameObject* HandlerOf(GameObject* hit, Handed kind);
    static GameObject* Hand(GameObject* hit, Handed kind, PointerEventData& data);

    // With multi-touch off, only the first pointer that is down is handled (the default is on).
    static void SetMultiTouchEnabled(bool on);
    static bool MultiTouchEnabled();
    static bool IsPointerDown(int pointerId);
    static void Reset();
};

}  // namespace Engine
