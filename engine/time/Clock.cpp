/*
 * Supplies the wall-clock time from a replaceable source: the system clock, a fixed clock moved by
 * hand, or one that follows frame time. Every reading goes through Source, and every switch
 * replaces the shared pointer under the state's mutex. First use also registers a world reset hook
 * that returns to the system clock, and gives the log its time stamps.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

class SystemClock final : public WallClockSource {
public:
    std::int64_t UtcTicks() override {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        // Converts to ticks of 100 nanoseconds, so one second counts 10,000,000.
        auto ticks =
            std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
        return DateTime::kUnixEpochTicks + ticks.count();
    }
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) override {
        std::time_t t =
            static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
        std::tm local{};
        // When the conversion fails, local time is taken to equal UTC.
        if (!localtime_r(&t, &local)) return 0;
        // The offset is in seconds and belongs to the given moment, daylight saving included: two
        // hours ahead gives 7200 seconds of ticks.
        return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
    }
};

class FixedClock final : public WallClockSource {
public:
    FixedClock(std::int64_t ticks, std::int64_t offset) : ticks_(ticks), offset_(offset) {}
    std::int64_t UtcTicks() override { return ticks_; }
    std::int64_t LocalOffsetTicks(std::int64_t) override { return offset_; }
    void Advance(double seconds) { ticks_ = DateTime(ticks_).AddSeconds(seconds).Ticks(); }

private:
    std::int64_t ticks_;
    std::int64_t offset_;
};

// Adds the unscaled time passed since creation to the starting moment: made at 12.0 seconds and
// read at 14.5, it is 2.5 seconds past its start. Local offsets still come from the system.
class FrameTimeClock final : public WallClockSource {
public:
    FrameTimeClock(std::int64_t startTicks, double startSeconds)
        : startTicks_(startTicks), startSeconds_(startSeconds) {}
    std::int64_t UtcTicks() override {
        double seconds = Time::UnscaledTimeFromAnyThread() - startSeconds_;
        return startTicks_ + static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
    }
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) override {
        return system_.LocalOffsetTicks(utcTicks);
    }

private:
    std::int64_t startTicks_;
    double startSeconds_;
    SystemClock system_;
};

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<WallClockSource> source = std::make_shared<SystemClock>();
    // Points to the same object as source while a fixed clock is in use, giving Advance its
    // concrete type; otherwise null.
    std::shared_ptr<FixedClock> fixed;
};

ClockState& State() {
    static ClockState* state = [] {
        auto* s = new ClockState();  // never destroyed: the log reads it from any thread at exit
        World::AddResetHook([] { Clock::UseSystemClock(); });
        Debug::SetStampSource(
            [] { return (Clock::UtcTicks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerMillisecond; });
        return s;
    }();
    return *state;
}

// Callers get their own reference, so a source stays alive through a call even if another thread
// replaces it.
std::shared_ptr<WallClockSource> Source() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.source;
}

}  // namespace

DateTime Clock::UtcNow() {
    return DateTime(Source()->UtcTicks(), DateTime::Kind::Utc);
}

DateTime Clock::Now() {
    // One source and one instant serve both steps, so the offset matches the time it is added to,
    // even across a daylight saving change.
    auto source = Source();
    std::int64_t utc = source->UtcTicks();
    return DateTime(utc + source->LocalOffsetTicks(utc), DateTime::Kind::Local);
}

std::int64_t Clock::LocalOffsetTicks() {
    auto source = Source();
    return source->LocalOffsetTicks(source->UtcTicks());
}

void Clock::SetFixed(DateTime utc, int localOffsetMinutes) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // An offset of 120 minutes becomes 120 * 60 = 7200 seconds of ticks.
    s.fixed = std::make_shared<FixedClock>(utc.Ticks(), localOffsetMinutes * 60 * DateTime::kTicksPerSecond);
    s.source = s.fixed;
}

void Clock::Advance(double seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Does nothing unless a fixed clock is in use.
    if (s.fixed && s.source == s.fixed) s.fixed->Advance(seconds);
}

void Clock::SetSource(std::shared_ptr<WallClockSource> source) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Forgets the fixed clock, so a later Advance has no effect.
    s.fixed.reset();
    s.source = source ? std::move(source) : std::make_shared<SystemClock>();
}

void Clock::FollowFrameTime() {
    // The system time is read once here; later adjustments to the system clock do not reach this
    // source.
    SetSource(std::make_shared<FrameTimeClock>(SystemClock().UtcTicks(), Time::UnscaledTimeFromAnyThread()));
}

void Clock::UseSystemClock() {
    // Null makes SetSource install a new system clock.
    SetSource(nullptr);
}

}  // namespace Engine
