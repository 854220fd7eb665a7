#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// T is the developer tools' screenshot key.
enum class KeyCode { Escape, Backspace, Return, T };

// One pointer event. The mouse is pointer 0 and touches count from 1 (-1 is never used: the game
// means "no finger" by it). Positions are display pixels from the bottom-left corner, y up,
// the same space as Camera::ScreenToWorldPoint.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    PointerPhase phase = PointerPhase::Down;
};

// The input queue. Backends (and tests, headless) queue events at any time; the frame's input
// stage delivers them in order to the UI event system and to this frame's lists and pointer
// state, which game code polls until the next input stage.
class Input {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstTouchPointer = 1;

    static void QueuePointer(int pointerId, Vector2 screenPosition, PointerPhase phase);
    static void QueueKeyDown(KeyCode key);
    // Typed text (UTF-8) for the focused input field; with none focused it is dropped.
    static void QueueText(std::string utf8);

    // This frame's delivered events.
    static const std::vector<PointerEvent>& PointerEvents();
    static bool GetKeyDown(KeyCode key);
    // Pointer state after this frame's events.
    static bool IsPointerDown(int pointerId);
    static std::optional<Vector2> PointerPosition(int pointerId);
    static int PointersDown();

    // Plugs the input stage into the frame loop (queueing does it too). Idempotent.
    static void Install();
    // Drops queued events, this frame's events and pointer state (the world reset calls it).
    static void Reset();
    static void DeliverQueued();
};

}  // namespace Engine
