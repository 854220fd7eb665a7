/*
 * Collects pointer events, keys and typing in queues and hands them over once per input stage.
 * DeliverQueued first lets the tape record or replace the pointers and keys, then publishes the
 * keys for polling, walks the pointer events through a down/up check to the UI, and last feeds the
 * typing to the focused field. The state is one shared static without locking, so queueing and
 * delivery belong on the same thread.
 */
#include "engine/backend/Input.h"

#include "engine/backend/InputTape.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Engine {
namespace {
// Text and editing keys, in the order they were typed.
struct Typed {
    std::string text;
    // Unset for text; when set, the text is empty and the key is what counts.
    std::optional<KeyCode> key;
};

struct State {
    std::vector<PointerEvent> queued;
    std::vector<KeyCode> queuedKeys;
    std::vector<Typed> queuedTyping;
    std::vector<PointerEvent> frame;
    std::vector<KeyCode> frameKeys;
    // Pointers now held down, with their last position. Having an entry is what being down means.
    std::map<int, Vector2> down;
    // The events being delivered, in storage kept between frames: the queue takes this
    // capacity back each time, so queueing a pointer event allocates nothing.
    std::vector<PointerEvent> delivering;
    bool busy = false;
    bool installed = false;
};
State& InputState() {
    static State s;
    return s;
}

const char* PhaseName(PointerPhase p) {
    switch (p) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Move:
            return "move";
        case PointerPhase::Up:
            return "up";
    }
    return "?";
}
}  // namespace

void Input::Install() {
    // The flag outlives Reset, so the hooks are registered once per run.
    State& s = InputState();
    if (s.installed) return;
    s.installed = true;
    s.queued.reserve(64);
    s.delivering.reserve(64);
    FrameLoop::SetHook(FrameStage::Input, &Input::DeliverQueued);
    World::AddResetHook(&Input::Reset);
}

void Input::QueuePointer(int pointerId, Vector2 screenPosition, PointerPhase phase) {
    Install();
    if (pointerId < 0) {
        Debug::LogWarning(
            Format("Input: pointer id {0} is not a pointer; {1} event dropped", pointerId, PhaseName(phase)));
        return;
    }
    InputState().queued.push_back({pointerId, screenPosition, phase});
}

void Input::QueueKeyDown(KeyCode key) {
    Install();
    InputState().queuedKeys.push_back(key);
    // These keys go in both lists: GetKeyDown can poll them, and the typing list keeps their place
    // among the text. "ab", Backspace, "c" leaves "ac".
    if (key == KeyCode::Backspace || key == KeyCode::Return) InputState().queuedTyping.push_back({"", key});
}

void Input::QueueText(std::string utf8) {
    Install();
    InputState().queuedTyping.push_back({std::move(utf8), std::nullopt});
}

namespace {
// A press anywhere but on the focused field ends its editing, as a tap outside a text box does.
void BlurUnlessOn(Vector2 position) {
    // A hit on the field itself or on anything beneath it in the hierarchy leaves the editing
    // alone.
    InputField* field = InputField::Focused();
    if (!field) return;
    Graphic* hit = EventSystem::Raycast(position);
    if (!hit || !hit->transform()->IsChildOf(field->transform())) field->DeactivateInputField();
}

void DeliverTyping(std::vector<Typed> typing) {
    for (const Typed& t : typing) {
        // Asked again for each item, since handling the one before may have moved or ended the
        // focus.
        InputField* field = InputField::Focused();
        if (!field) continue;
        if (!t.key)
            field->Type(t.text);
        else if (*t.key == KeyCode::Backspace)
            field->Backspace();
        else
            field->Return();
    }
}
}  // namespace

void Input::DeliverQueued() {
    State& s = InputState();
    // Has to run before the queues are emptied, because a replay swaps in its own events here and
    // a recording reads the live ones.
    InputTape::AtDelivery(s.queued, s.queuedKeys);
    s.frame.clear();
    s.frameKeys.swap(s.queuedKeys);
    s.queuedKeys.clear();
    // A handler that delivers again (a test stepping inside a hook) gets a list of its own.
    std::vector<PointerEvent> own;
    std::vector<PointerEvent>& events = s.busy ? own : s.delivering;
    const bool outer = !s.busy;
    s.busy = true;
    events.clear();
    // Handlers that queue more events fill the emptied queue, which waits for the next delivery,
    // so this loop runs over a fixed list.
    events.swap(s.queued);
    struct Done {
        State& s;
        bool outer;
        // Runs on an exception too; otherwise busy would stay set and later deliveries would stop
        // using the kept storage. A nested delivery leaves the flag to the outer one.
        ~Done() {
            if (outer) s.busy = false;
        }
    } done{s, outer};
    for (const PointerEvent& e : events) {
        // Enforces one down, then moves, then one up per pointer. Anything out of that order
        // reaches neither the UI nor the frame's list.
        bool isDown = s.down.count(e.pointerId) > 0;
        if (e.phase == PointerPhase::Down && isDown) {
            Debug::LogWarning(Format("Input: pointer {0} went down twice; second down dropped", e.pointerId));
            continue;
        }
        if (e.phase != PointerPhase::Down && !isDown) {
            Debug::LogWarning(
                Format("Input: pointer {0} {1} without a down; dropped", e.pointerId, PhaseName(e.phase)));
            continue;
        }
        if (e.phase == PointerPhase::Down || e.phase == PointerPhase::Move)
            s.down[e.pointerId] = e.position;
        else
            s.down.erase(e.pointerId);
        // The list and the down state are updated before the UI is called, so handlers that poll
        // already see this event.
        s.frame.push_back(e);
        if (e.phase == PointerPhase::Down) BlurUnlessOn(e.position);
        EventSystem::ProcessPointer(e.pointerId, e.phase, e.position);
    }
    std::vector<Typed> typing;
    // Typing comes after the pointers, so a press that changes the focus this frame decides where
    // the text goes.
    typing.swap(s.queuedTyping);
    DeliverTyping(std::move(typing));
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    return InputState().frame;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& k = InputState().frameKeys;
    return std::find(k.begin(), k.end(), key) != k.end();
}

bool Input::IsPointerDown(int pointerId) {
    return InputState().down.count(pointerId) > 0;
}

std::optional<Vector2> Input::PointerPosition(int pointerId) {
    auto it = InputState().down.find(pointerId);
    if (it == InputState().down.end()) return std::nullopt;
    return it->second;
}

int Input::PointersDown() {
    return static_cast<int>(InputState().down.size());
}

// A pointer held across the reset is forgotten, so its later move or up is dropped with a warning.
// The list being delivered is left alone, as a handler may cause the reset in the middle of the
// loop.
void Input::Reset() {
    State& s = InputState();
    s.queued.clear();
    s.queuedKeys.clear();
    s.queuedTyping.clear();
    s.frame.clear();
    s.frameKeys.clear();
    s.down.clear();
}

}  // namespace Engine
