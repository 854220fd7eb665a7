/*
 * Holds work that waits for a later frame: named delayed calls and routines, both tied to a
 * Behaviour, and task coroutines, which carry no owner. Each kind has its own list and its own Run
 * step for the frame loop, with fixed-step waits run apart from the rest. A WaitSpec says what a
 * suspended coroutine waits for, and IsDue answers whether that has come.
 */
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"

namespace Engine {

// Delayed calls, routines and task waits, resumed by the frame loop.
class Scheduler {
public:
    static Scheduler& Get();

    void AddInvoke(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> action);
    void CancelInvokes(const Behaviour* owner);
    void CancelInvokes(const Behaviour* owner, std::string_view name);
    bool IsInvoking(const Behaviour* owner) const;
    bool IsInvoking(const Behaviour* owner, std::string_view name) const;

    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const Behaviour* owner, RoutineHandle handle);
    void StopRoutines(const Behaviour* owner);
    int RunningRoutineCount(const Behaviour* owner) const;

    void AddTaskWait(std::coroutine_handle<> handle, WaitSpec wait);
    bool IsDue(const WaitSpec& wait) const;

    // The frame loop's steps.
    void RunRoutines();
    void RunInvokes();
    void RunTasks();
    void RunFixedStepWaits();

    // Stops the owner's routines and cancels its delayed calls (it is being destroyed).
    void ForgetOwner(const Behaviour* owner);
    void Clear();

private:
    struct RoutineEntry {
        int id;
        Behaviour* owner;
        // Travels with the raw pointer, which cannot tell by itself whether the Behaviour still
        // exists.
        Object::AliveToken ownerToken;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
        bool finished = false;
    };
    struct InvokeEntry {
        const Behaviour* owner;
        Object::AliveToken ownerToken;
        std::string name;
        double due;
        float rate;  // < 0: once
        std::function<void()> action;
        long long seq;
        bool cancelled = false;
    };
    struct TaskWaitEntry {
        // A bare coroutine handle owns nothing: dropping this entry neither resumes the coroutine
        // nor frees its frame.
        std::coroutine_handle<> handle;
        WaitSpec wait;
    };
    void ResumeRoutine(RoutineEntry& e);
    void SweepRoutines();
    bool RoutineFinished(int id) const;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    // Points at entries that routines_ owns. The unique_ptr keeps each address fixed while the
    // vector grows, but an entry must leave this map before it is freed.
    std::unordered_map<int, RoutineEntry*> routinesById_;
    int nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    long long nextSeq_ = 0;
    std::vector<TaskWaitEntry> taskWaits_;
    std::vector<TaskWaitEntry> fixedWaits_;
    friend struct Routine::promise_type;
    Behaviour* currentOwner_ = nullptr;
};

}  // namespace Engine
