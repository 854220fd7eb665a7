#include "engine/backend/Input.h"

#include "engine/backend/InputTape.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

namespace Engine {
namespace {
struct State {
    std::vector<PointerEvent> queued;
    std::vector<KeyCode> queuedKeys;
    std::vector<PointerEvent> frame;
    std::vector<KeyCode> frameKeys;
    std::map<int, Vector2> down;
    bool installed = false;
};
State& S() {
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
    State& s = S();
    if (s.installed) return;
    s.installed = true;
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
    S().queued.push_back({pointerId, screenPosition, phase});
}

void Input::QueueKeyDown(KeyCode key) {
    Install();
    S().queuedKeys.push_back(key);
}

void Input::DeliverQueued() {
    State& s = S();
    InputTape::AtDelivery(s.queued, s.queuedKeys);
    s.frame.clear();
    s.frameKeys.swap(s.queuedKeys);
    s.queuedKeys.clear();
    std::vector<PointerEvent> events;
    events.swap(s.queued);
    for (const PointerEvent& e : events) {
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
        s.frame.push_back(e);
        EventSystem::ProcessPointer(e.pointerId, e.phase, e.position);
    }
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    return S().frame;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& k = S().frameKeys;
    return std::find(k.begin(), k.end(), key) != k.end();
}

bool Input::IsPointerDown(int pointerId) {
    return S().down.count(pointerId) > 0;
}

std::optional<Vector2> Input::PointerPosition(int pointerId) {
    auto it = S().down.find(pointerId);
    if (it == S().down.end()) return std::nullopt;
    return it->second;
}

int Input::PointersDown() {
    return static_cast<int>(S().down.size());
}

void Input::Reset() {
    State& s = S();
    s.queued.clear();
    s.queuedKeys.clear();
    s.frame.clear();
    s.frameKeys.clear();
    s.down.clear();
}

}  // namespace Engine
