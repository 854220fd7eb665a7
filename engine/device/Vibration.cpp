/*
 * Appends each request, stamped with the current frame number, to one list that a world reset
 * empties.
 */
#include "engine/device/Vibration.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// The initializer runs once, so one hook is added; the list is never freed, which keeps the hook's
// pointer valid.
std::vector<Vibration::Call>& Record() {
    static std::vector<Vibration::Call>* calls = [] {
        auto* c = new std::vector<Vibration::Call>();
        World::AddResetHook([c] { c->clear(); });
        return c;
    }();
    return *calls;
}
}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
    Record().push_back({Call::Kind::Vibrate, milliseconds < 0 ? 0 : milliseconds, Time::FrameCount()});
}

void Vibration::Cancel() {
    Record().push_back({Call::Kind::Cancel, 0, Time::FrameCount()});
}

const std::vector<Vibration::Call>& Vibration::Calls() {
    return Record();
}

void Vibration::Clear() {
    Record().clear();
}

}  // namespace Engine
