/*
 * Advances delayed calls, behaviour routines and task waits, which sit in separate lists and move
 * on when the frame loop calls the Run methods. A co_await in a routine leaves a WaitSpec in its
 * promise; a later pass asks IsDue about it and resumes the coroutine once the answer is yes.
 * Cancelling or stopping just sets a flag, and the entries are removed at the end of a pass, so a
 * callback can cancel others or itself. Owner tokens are checked before a waiting call or routine
 * runs. The lists have no lock, so calls must not overlap between threads.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

namespace Engine {

// Allocated once and left undestroyed, so other statics can still reach it while the program shuts
// down.
Scheduler& Scheduler::Get() {
    static Scheduler* s = new Scheduler();
    return *s;
}

namespace {
// Core cannot call up into time: the scheduler hears of behaviours and resets through core's hooks
// when this file is linked in.
[[maybe_unused]] const bool g_joined = [] {
    World::AddResetHook([] { Scheduler::Get().Clear(); });
    World::AddBehaviourHook([](Behaviour* b, World::BehaviourEvent e) {
        // Deactivation stops the routines but leaves delayed calls pending; the other events drop
        // both.
        if (e == World::BehaviourEvent::Deactivated)
            Scheduler::Get().StopRoutines(b);
        else
            Scheduler::Get().ForgetOwner(b);
    });
    return true;
}();
}  // namespace

bool Scheduler::IsDue(const WaitSpec& w) const {
    switch (w.kind) {
        case WaitSpec::Kind::Frame:
            // A wait recorded in frame 10 becomes due in frame 11, not in the frame that made it.
            return Time::FrameCount() > w.frame;
        case WaitSpec::Kind::Seconds:
            // The tolerance stops rounding in the summed time from holding a wait back for another
            // frame.
            return Time::CurrentTimeAsDouble() >= w.due - 1e-9;
        case WaitSpec::Kind::Realtime:
            return Time::UnscaledTimeAsDouble() >= w.due - 1e-9;
        case WaitSpec::Kind::Until:
            // Without a predicate an Until wait never ends, while a While wait ends at once.
            return w.predicate && w.predicate();
        case WaitSpec::Kind::While:
            return !w.predicate || !w.predicate();
        case WaitSpec::Kind::Fixed:
            return false;  // resumed by the fixed step
        case WaitSpec::Kind::Child:
            return RoutineFinished(w.child);
    }
    return true;
}

// ---- delayed calls

void Scheduler::AddInvoke(Behaviour* owner, std::string name, float delay, float rate,
                          std::function<void()> action) {
    if (!owner || !action) return;
    // A negative delay counts as 0. The sequence number gives each call a lasting identity and
    // settles ties between equal due times.
    invokes_.push_back({owner, owner->Token(), std::move(name),
                        Time::CurrentTimeAsDouble() + std::max(0.0f, delay), rate, std::move(action),
                        nextSeq_++});
}

void Scheduler::CancelInvokes(const Behaviour* owner) {
    for (auto& e : invokes_)
        if (e.owner == owner) e.cancelled = true;
}

void Scheduler::CancelInvokes(const Behaviour* owner, std::string_view name) {
    for (auto& e : invokes_)
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.owner == owner && !e.cancelled; });
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.owner == owner && !e.cancelled && e.name == name;
    });
}

void Scheduler::RunInvokes() {
    double now = Time::CurrentTimeAsDouble();
    // Due calls run in the order they fell due; calls added while running wait for the next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now + 1e-9) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
        return invokes_[a].seq < invokes_[b].seq;
    });
    // Positions are swapped for sequence numbers before any call runs, since an action can add
    // entries or lead to Clear.
    std::vector<long long> seqs;
    for (size_t i : due) seqs.push_back(invokes_[i].seq);
    for (long long seq : seqs) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [&](const InvokeEntry& e) { return e.seq == seq; });
        // Checked again for each call, because one that ran just before may have cancelled it or
        // ended its owner.
        if (it == invokes_.end() || it->cancelled || !it->ownerToken->load()) continue;
        auto* owner = const_cast<Behaviour*>(it->owner);
        // A copy, as the action may add calls and so move the entry it is stored in.
        std::function<void()> action = it->action;
        if (it->rate >= 0) {
            // The next time counts from the due time, not from now, so repeats don't drift: due at
            // 1.0 with rate 0.5 and run at 1.02, the call is next due at 1.5. The minimum step
            // makes a rate of 0 move forward too. After a long frame, missed repeats catch up at
            // one per frame.
            it->due += std::max(it->rate, 0.0001f);
        } else {
            it->cancelled = true;
        }
        World::Get().RunHook(owner, "Invoke", [&] { action(); });
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return e.cancelled || !e.ownerToken->load(); }),
                   invokes_.end());
}

// ---- routines

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
    if (!owner || !routine.Valid()) return {};
    if (!owner->gameObject()->activeInHierarchy() || owner->IsMarkedForDestroy()) {
        Debug::LogWarning(Format("Coroutine couldn't be started because the game object '{0}' is inactive",
                                 owner->gameObject()->name));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->ownerToken = owner->Token();
    entry->handle = routine.Release();
    // Must be set before the first resume: an await on a nested routine starts the child under
    // this owner.
    entry->handle.promise().owner = owner;
    RoutineEntry* raw = entry.get();
    // Registered before it runs, because the body can start or stop routines; the entry lives on
    // the heap, so raw stays valid when routines_ grows.
    routinesById_[raw->id] = raw;
    routines_.push_back(std::move(entry));
    ResumeRoutine(*raw);  // runs to its first wait now
    return RoutineHandle{raw->id};
}

void Scheduler::ResumeRoutine(RoutineEntry& e) {
    // Saved and restored because a routine can start another one from inside its body.
    Behaviour* previous = currentOwner_;
    currentOwner_ = e.owner;
    e.running = true;
    World::Get().RunHook(e.owner, "Coroutine", [&] { e.handle.resume(); });
    e.running = false;
    currentOwner_ = previous;
    if (e.handle.done()) e.finished = true;
}

bool Scheduler::RoutineFinished(int id) const {
    auto it = routinesById_.find(id);
    // A swept id is no longer in the map and counts as finished, and so does a stopped one, so a
    // parent waiting on either goes on.
    return it == routinesById_.end() || it->second->finished || it->second->stopped;
}

void Scheduler::StopRoutine(const Behaviour* owner, RoutineHandle handle) {
    auto it = routinesById_.find(handle.id);
    if (it != routinesById_.end() && it->second->owner == owner) it->second->stopped = true;
}

void Scheduler::StopRoutines(const Behaviour* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->stopped = true;
}

int Scheduler::RunningRoutineCount(const Behaviour* owner) const {
    int n = 0;
    for (auto& e : routines_)
        if (e->owner == owner && !e->stopped && !e->finished) ++n;
    return n;
}

void Scheduler::RunRoutines() {
    // The count is taken up front: a routine started during the pass has already run to its first
    // wait and is first checked in the next one.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped || e->finished || e->running) continue;
        if (!e->ownerToken->load()) {
            e->stopped = true;
            continue;
        }
        if (e->handle.promise().wait.kind == WaitSpec::Kind::Fixed) continue;
        // A child sits behind its parent in the list, so a parent checked at position 0 still
        // finds the child at position 1 unfinished; if the child ends in this pass, the parent
        // goes on in the next frame.
        if (IsDue(e->handle.promise().wait)) ResumeRoutine(*e);
    }
    SweepRoutines();
}

void Scheduler::SweepRoutines() {
    // A frame is freed only while suspended, never from inside itself.
    for (size_t i = 0; i < routines_.size();) {
        RoutineEntry* e = routines_[i].get();
        if ((e->stopped || e->finished) && !e->running) {
            bool childWaiting = false;
            for (auto& other : routines_)
                if (!other->finished && !other->stopped &&
                    other->handle.promise().wait.kind == WaitSpec::Kind::Child &&
                    other->handle.promise().wait.child == e->id && other->running)
                    childWaiting = true;
            if (childWaiting) {
                ++i;
                continue;
            }
            // The map holds plain pointers to the entries, so its record must go before the entry
            // does. The index stays put because the next entry moves into this place.
            routinesById_.erase(e->id);
            e->handle.destroy();
            routines_.erase(routines_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void Scheduler::ForgetOwner(const Behaviour* owner) {
    CancelInvokes(owner);
    StopRoutines(owner);
}

// ---- tasks

void Scheduler::AddTaskWait(std::coroutine_handle<> handle, WaitSpec wait) {
    if (wait.kind == WaitSpec::Kind::Fixed)
        fixedWaits_.push_back({handle, std::move(wait)});
    else
        taskWaits_.push_back({handle, std::move(wait)});
}

void Scheduler::RunTasks() {
    std::vector<TaskWaitEntry> pending;
    // Resumed tasks register new waits in the emptied member list, not in the one being walked.
    pending.swap(taskWaits_);
    std::vector<TaskWaitEntry> keep;
    keep.reserve(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        bool due = false;
        try {
            due = IsDue(pending[i].wait);
        } catch (const std::exception& ex) {
            Debug::LogError(Format("Exception in a task's wait condition: {0}", ex.what()));
            // A condition that throws counts as met, so the task goes on instead of failing again
            // in each frame.
            due = true;
        }
        if (due)
            pending[i].handle.resume();
        else
            keep.push_back(std::move(pending[i]));
    }
    // Waits registered while resuming come after the ones still waiting.
    for (auto& w : taskWaits_) keep.push_back(std::move(w));
    taskWaits_.swap(keep);
}

void Scheduler::RunFixedStepWaits() {
    std::vector<TaskWaitEntry> pending;
    // Swapped out first, so a task that waits for another fixed step is resumed in the next step,
    // not in this loop.
    pending.swap(fixedWaits_);
    for (auto& w : pending) w.handle.resume();
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped || e->finished || e->running || !e->ownerToken->load()) continue;
        if (e->handle.promise().wait.kind == WaitSpec::Kind::Fixed) ResumeRoutine(*e);
    }
}

void Scheduler::Clear() {
    for (auto& e : routines_) e->handle.destroy();
    routines_.clear();
    routinesById_.clear();
    invokes_.clear();
    auto tasks = std::move(taskWaits_);
    auto fixed = std::move(fixedWaits_);
    taskWaits_.clear();
    fixedWaits_.clear();
    for (auto& w : tasks) w.handle.destroy();
    for (auto& w : fixed) w.handle.destroy();
    currentOwner_ = nullptr;
}

// ---- the routine promise

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. Once logged, the routine goes to its final suspend,
        // ResumeRoutine marks it finished, and a waiting parent goes on.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(
            Format("Exception in a coroutine of \"{0}\": {1}", owner ? owner->GetName() : "?", e.what()));
    } catch (...) {
        Debug::LogError(Format("Exception in a coroutine of \"{0}\"", owner ? owner->GetName() : "?"));
    }
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(NextFrame) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Frame;
    s.frame = Time::FrameCount();
    return {this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitForSeconds w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Seconds;
    // The deadline is fixed at the co_await: 2 seconds awaited at 10.0 are due at 12.0.
    s.due = Time::CurrentTimeAsDouble() + w.seconds;
    return {this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Realtime;
    s.due = Time::UnscaledTimeAsDouble() + w.seconds;
    return {this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitForFixedUpdate) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Fixed;
    return {this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitUntil w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Until;
    s.predicate = std::move(w.predicate);
    return {this, std::move(s)};
}

Routine::promise_type::SetWait Routine::promise_type::await_transform(WaitWhile w) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::While;
    s.predicate = std::move(w.predicate);
    return {this, std::move(s)};
}

Routine::promise_type::NestedWait Routine::promise_type::await_transform(Routine child) {
    // The child starts here and runs to its first wait before the parent suspends; if it is
    // finished by then, the parent goes straight on.
    RoutineHandle h = Scheduler::Get().StartRoutine(owner, std::move(child));
    return {this, h.id, Scheduler::Get().RoutineFinished(h.id)};
}

// ---- behaviour members that live on the scheduler

Behaviour::~Behaviour() = default;

void Behaviour::Quiet(uint8_t hook) {
    World::Get().HookIsEmpty(this, hook);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::StructureChanged();
    // A behaviour marked for destruction still changes its flag, but BehaviourEnabledChanged is
    // skipped for it.
    if (!IsMarkedForDestroy()) World::Get().BehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> action) {
    // The negative rate marks a single call, which RunInvokes drops after running it.
    Scheduler::Get().AddInvoke(this, std::move(name), delay, -1, std::move(action));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> action) {
    Scheduler::Get().AddInvoke(this, std::move(name), delay, rate, std::move(action));
}
void Behaviour::CancelInvoke() {
    Scheduler::Get().CancelInvokes(this);
}
void Behaviour::CancelInvoke(std::string_view name) {
    Scheduler::Get().CancelInvokes(this, name);
}
bool Behaviour::IsInvoking() const {
    return Scheduler::Get().IsInvoking(this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return Scheduler::Get().IsInvoking(this, name);
}
RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Scheduler::Get().StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) {
    Scheduler::Get().StopRoutine(this, handle);
}
void Behaviour::StopAllCoroutines() {
    Scheduler::Get().StopRoutines(this);
}

// ---- task waits

namespace Detail {
void RegisterTaskWait(std::coroutine_handle<> handle, WaitSpec wait) {
    Scheduler::Get().AddTaskWait(handle, std::move(wait));
}
bool WaitIsDue(const WaitSpec& wait) {
    // Frame and fixed-step waits are answered no here without a look at any counter; a wait of 0
    // seconds is already due.
    if (wait.kind == WaitSpec::Kind::Frame || wait.kind == WaitSpec::Kind::Fixed) return false;
    return Scheduler::Get().IsDue(wait);
}
void LogUnobservedTaskError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(Format("Exception in a task: {0}", e.what()));
    } catch (...) {
        Debug::LogError("Exception in a task");
    }
}
}  // namespace Detail

namespace Tasks {
WaitAwaiter Delay(int milliseconds) {
    return DelaySeconds(static_cast<float>(milliseconds) / 1000.0f);
}
WaitAwaiter DelaySeconds(float seconds) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Seconds;
    s.due = Time::CurrentTimeAsDouble() + seconds;
    return {std::move(s)};
}
WaitAwaiter DelayRealtime(int milliseconds) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Realtime;
    s.due = Time::UnscaledTimeAsDouble() + milliseconds / 1000.0;
    return {std::move(s)};
}
WaitAwaiter Frames(int n) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Frame;
    // Frames(3) asked for in frame 10 stores 10 + 3 - 1 = 12 and is due once the count exceeds it,
    // in frame 13. A count below 1 is treated as 1.
    s.frame = Time::FrameCount() + std::max(1, n) - 1;
    return {std::move(s)};
}
WaitAwaiter NextFrame() {
    return Frames(1);
}
WaitAwaiter NextFixedStep() {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Fixed;
    return {std::move(s)};
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitSpec s;
    s.kind = WaitSpec::Kind::Until;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}
}  // namespace Tasks

}  // namespace Engine
