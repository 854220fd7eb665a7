/*
 * Stores tweens in a pool of reusable slots and moves the running ones once per frame. A handle is
 * a slot index plus a generation, and Lookup turns a stale one into null. Update steps top-level
 * tweens through Advance, which fires callbacks and goes through Evaluate and EvaluateCycle to a
 * driver or, for a sequence, to its children. A kill only marks the slot; Update recycles it after
 * its pass. All of this shares one global State without locks.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
using Callback = TweenRunner::Callback;

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
// Positions are sums of float frame steps; an end closer than this counts as reached.
constexpr double kEps = 1e-6;

// Allocate makes a slot Alive, MarkDead makes it Dead and Recycle makes it Free. A Dead slot no
// longer answers to its handle but still holds its driver and callbacks.
enum class SlotState : uint8_t { Free, Alive, Dead };

struct Child {
    uint32_t index = kNone;  // kNone: a callback
    uint32_t generation = 0;
    double start = 0;
    Callback callback;
    bool fired = false;
};

enum CallbackBit : uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16
};

// Fields an update touches come first, so a plain tween's advance stays within a few cache lines.
struct Node {
    // Starts at 1 because generation 0 is the empty handle, which Lookup refuses.
    uint32_t generation = 1;
    SlotState state = SlotState::Free;
    bool isSequence = false;
    bool nested = false;
    bool paused = false;
    bool unscaled = false;
    bool fixedStep = false;
    // Kept through loops and Restart, so the start value is read once in the tween's life.
    bool captured = false;
    bool startFired = false;
    bool completeFired = false;
    bool hasCustomEase = false;
    uint8_t callbacks = 0;
    Ease ease = kDefaultEase;
    LoopMode mode = LoopMode::Restart;
    int loops = 1;
    int cyclesReported = 0;
    float duration = 0;
    float delay = 0;
    float endDelay = 0;
    // Seconds along the whole timeline: the delay, then the cycles with their end delays.
    double pos = 0;
    TweenDriver* driver = nullptr;
    Object::AliveToken owner;
    alignas(std::max_align_t) unsigned char storage[TweenRunner::kDriverBytes];

    // Sequence timeline; children keep their capacity across reuse of the slot.
    std::vector<Child> children;
    double lastStart = 0;
    // The cycle evaluated last; -1 means none yet, so the first one needs no Rearm.
    int lastCycle = -1;
    // Place in the cycle at the last evaluation; comparing with it tells forward from backward.
    double local = 0;

    const void* target = nullptr;
    GameObject* targetObject = nullptr;
    uint32_t parent = kNone;
    uint32_t parentGeneration = 0;
    EaseFunction customEase;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // The driver lives in `storage`, outside the members' own clean-up: a tween still running
    // when the process exits (an endless loop, a screenshot's frame) frees what its driver holds.
    ~Node() {
        if (driver) driver->~TweenDriver();
    }
};

// Slots in fixed chunks: indexing is a shift and a mask, and nodes never move while callbacks
// create more.
constexpr uint32_t kChunkBits = 6;
// 64 nodes per chunk, so index 130 is node 2 of chunk 2.
constexpr uint32_t kChunk = 1u << kChunkBits;

struct State {
    std::vector<std::unique_ptr<Node[]>> chunks;
    // Slots handed out so far, not tweens alive; it does not shrink.
    uint32_t count = 0;
    std::vector<uint32_t> freeList;
    std::vector<uint32_t> active;  // top-level tweens in creation order
    std::vector<uint32_t> dead;    // freed after the update pass, never under a running callback
    bool installed = false;
    bool updating = false;
    float lastFixedTime = 0;
    uint32_t seed = 1;
};

State g_state;

State& Runner() {
    return g_state;
}

inline Node& NodeAt(uint32_t idx) {
    return g_state.chunks[idx >> kChunkBits][idx & (kChunk - 1)];
}

// Null covers the empty handle, an index out of range, a killed tween and a slot since given to
// another one. A callback may kill the tween, so look it up again by generation after running one.
Node* Lookup(uint32_t idx, uint32_t gen) {
    State& s = Runner();
    if (gen == 0 || idx >= s.count) return nullptr;
    Node& n = NodeAt(idx);
    return (n.generation == gen && n.state == SlotState::Alive) ? &n : nullptr;
}
Node* Lookup(TweenId id) {
    return Lookup(id.index, id.generation);
}
bool Alive(uint32_t idx, uint32_t gen) {
    return Lookup(idx, gen) != nullptr;
}

// Reads the flag through the token the slot holds, so an owner that has gone is not touched.
bool OwnerAlive(const Node& n) {
    return n.owner && n.owner->load(std::memory_order_acquire);
}

// The end delay belongs to each cycle, the start delay to none.
double CycleOf(const Node& n) {
    return static_cast<double>(n.duration) + n.endDelay;
}

// Delay 2, duration 1, end delay 0.5 and 3 loops give 2 + 1.5 * 3 = 6.5 seconds.
double Total(const Node& n) {
    if (n.loops < 0) return std::numeric_limits<double>::infinity();
    return n.delay + CycleOf(n) * n.loops;
}

// A zero-length cycle cannot repeat endlessly; it plays once.
void Normalize(Node& n) {
    if (n.loops < 0 && CycleOf(n) <= 0) n.loops = 1;
}

// Tells whether the tween is still alive afterwards, since the callback may have killed it; on
// false the caller must stop working on it. Exceptions are logged and go no further.
bool Fire(uint32_t idx, uint32_t gen, const Callback& cb) {
    if (!cb) return true;
    try {
        cb();
    } catch (const std::exception& e) {
        Debug::LogError(Format("Exception in tween callback: {0}", e.what()));
    } catch (...) {
        Debug::LogError("Exception in tween callback: unknown exception");
    }
    return Alive(idx, gen);
}

// The set-bits check keeps unset callbacks' cold storage out of the cache.
bool Fire(uint32_t idx, uint32_t gen, CallbackBit bit, Callback Node::*cb) {
    Node& n = NodeAt(idx);
    return (n.callbacks & bit) ? Fire(idx, gen, n.*cb) : true;
}

// Raising the generation makes existing handles stale at once; 0 is skipped on wrap-around. Driver
// and callbacks stay until Recycle, because one of them may be running now. Children die with
// their parent, without their onKill being fired.
void MarkDead(uint32_t idx) {
    Node& n = NodeAt(idx);
    if (n.state != SlotState::Alive) return;
    n.state = SlotState::Dead;
    if (++n.generation == 0) n.generation = 1;
    Runner().dead.push_back(idx);
    for (const Child& c : n.children)
        if (c.index != kNone && Alive(c.index, c.generation)) MarkDead(c.index);
}

void DestroyDriver(Node& n) {
    if (n.driver) {
        n.driver->~TweenDriver();
        n.driver = nullptr;
    }
}

// Destroys the driver and the callbacks, so it must not run while one of them is executing.
// Allocate relies on this and does not clear callbacks, children or custom ease itself.
void Recycle(uint32_t idx) {
    Node& n = NodeAt(idx);
    DestroyDriver(n);
    n.owner.reset();
    n.customEase = nullptr;
    n.hasCustomEase = false;
    n.callbacks = 0;
    n.onStart = n.onUpdate = n.onStepComplete = n.onComplete = n.onKill = nullptr;
    n.children.clear();
    n.state = SlotState::Free;
    Runner().freeList.push_back(idx);
}

// Marks first, so onKill already sees a dead handle and cannot kill the tween a second time. The
// callback itself is still there because the slot has not been recycled.
void Finish(uint32_t idx) {
    MarkDead(idx);
    if (NodeAt(idx).callbacks & kOnKill) Fire(idx, 0, NodeAt(idx).onKill);
}

void Capture(Node& n) {
    if (n.driver) n.driver->Capture();
}

// Declared early because a sequence inside a sequence makes Advance, EvaluateCycle and
// EvaluateSequence call each other.
bool Advance(uint32_t idx, double newPos);

bool EvaluateSequence(uint32_t idx, float p, int cycle, bool reversed);

bool EvaluateCycle(uint32_t idx, int k, double local) {
    Node& n = NodeAt(idx);
    // Tested before each write, as the driver works on objects that may have gone with the owner.
    if (!OwnerAlive(n)) {
        MarkDead(idx);
        return false;
    }
    float u = n.duration > 0 ? static_cast<float>(std::clamp(local / n.duration, 0.0, 1.0)) : 1.0f;
    EaseRef ease{n.ease, n.hasCustomEase ? &n.customEase : nullptr};
    bool reversed = (k & 1) && (n.mode == LoopMode::Yoyo || n.mode == LoopMode::Rewind);
    // Yoyo retraces the forward curve, Rewind eases afresh from the end. With a squaring ease at u
    // 0.25, Yoyo gives 0.75 squared = 0.5625 and Rewind 1 - 0.0625 = 0.9375.
    float p;
    if (!reversed)
        p = ease(u);
    else if (n.mode == LoopMode::Yoyo)
        p = ease(1 - u);
    else
        p = 1 - ease(u);
    if (n.isSequence) return EvaluateSequence(idx, p, k, reversed);
    int increments = n.mode == LoopMode::Incremental ? k : 0;
    if (n.driver) n.driver->Apply({p, u, increments, ease});
    return true;
}

// Here t counts from the end of the delay. With duration 1 and end delay 0.5, t 1.7 is cycle 1 at
// 0.2, while t 1.2 is still cycle 0, held at its end value.
bool Evaluate(uint32_t idx, double t) {
    Node& n = NodeAt(idx);
    double cycle = CycleOf(n);
    int k;
    double local;
    if (cycle <= 0) {
        k = std::max(0, n.loops - 1);
        local = n.duration;
    } else {
        double c = std::floor(t / cycle);
        // Capped first, because converting a double beyond the int range is undefined.
        k = c >= INT_MAX ? INT_MAX : static_cast<int>(c);
        if (n.loops >= 0 && k >= n.loops) {
            k = n.loops - 1;
            local = n.duration;
        } else {
            local = std::min(t - k * cycle, static_cast<double>(n.duration));
        }
    }
    return EvaluateCycle(idx, k, local);
}

void ResetFlags(uint32_t idx);

// Clears marks and moves nothing. With local at 0, the next evaluation counts as forward.
void ResetChildren(uint32_t idx) {
    Node& s = NodeAt(idx);
    s.local = 0;
    for (Child& c : s.children) {
        c.fired = false;
        if (c.index != kNone && Alive(c.index, c.generation)) ResetFlags(c.index);
    }
}

// Lets the callbacks fire again. The captured mark is left alone, so a replay runs from the first
// start value.
void ResetFlags(uint32_t idx) {
    Node& n = NodeAt(idx);
    n.startFired = false;
    n.completeFired = false;
    n.cyclesReported = 0;
    if (!n.isSequence) return;
    n.lastCycle = -1;
    ResetChildren(idx);
}

// Back to the start of a forward cycle: children return to their start values, the earliest
// child last so it wins on a shared property, and everything inside may fire again.
void Rearm(uint32_t idx) {
    Node& s = NodeAt(idx);
    uint32_t gen = s.generation;
    for (size_t i = s.children.size(); i-- > 0;) {
        Child& c = s.children[i];
        if (c.index == kNone) continue;
        Node* child = Lookup(c.index, c.generation);
        // Children that have not begun are left alone, as they have written nothing to undo.
        if (child && child->pos > 0) Advance(c.index, 0);
        if (!Alive(idx, gen)) return;
    }
    ResetChildren(idx);
}

// Brings one child to the sequence's time. The result speaks of the sequence, not the child: a
// dead child is skipped and the others go on.
bool StepChild(uint32_t idx, uint32_t gen, size_t i, double local, bool forward, bool reversed) {
    Child& c = NodeAt(idx).children[i];
    if (c.index == kNone) {
        // A callback fires on the way forward only, and once until its mark is cleared.
        if (forward && !reversed && !c.fired && local >= c.start - kEps) {
            c.fired = true;
            return Fire(idx, gen, c.callback);
        }
        return true;
    }
    Node* child = Lookup(c.index, c.generation);
    if (!child) return true;
    if (!OwnerAlive(*child)) {
        MarkDead(c.index);
        return true;
    }
    double childLocal = local - c.start;
    // A child before its start is left untouched unless it has run, in which case it goes back to
    // 0. It therefore captures its start value when its turn comes, after earlier children have
    // written theirs.
    if (childLocal < -kEps) {
        if (child->pos > 0) Advance(c.index, 0);
    } else {
        Advance(c.index, std::max(0.0, childLocal));
    }
    return Alive(idx, gen);
}

bool EvaluateSequence(uint32_t idx, float p, int cycle, bool reversed) {
    Node& s = NodeAt(idx);
    uint32_t gen = s.generation;
    // A new forward cycle puts the children back first; a reversed one walks back from where the
    // last cycle ended.
    if (cycle != s.lastCycle) {
        if (!reversed && s.lastCycle >= 0) {
            Rearm(idx);
            if (!Alive(idx, gen)) return false;
        }
        s.lastCycle = cycle;
    }
    // The eased progress is the children's clock, so an ease on the sequence bends the time of
    // everything inside it.
    double local = static_cast<double>(p) * s.duration;
    bool forward = local >= s.local;
    s.local = local;
    size_t count = s.children.size();
    if (forward) {
        for (size_t i = 0; i < count; ++i)
            if (!StepChild(idx, gen, i, local, true, reversed)) return false;
    } else {
        // In reverse order the earliest child writes last and wins on a shared property.
        for (size_t i = count; i-- > 0;)
            if (!StepChild(idx, gen, i, local, false, reversed)) return false;
    }
    return true;
}

// Moves a tween to a position on its own timeline. Forward moves fire callbacks, including a
// step completion for every cycle end passed; backward moves (inside sequences) only re-evaluate.
bool Advance(uint32_t idx, double newPos) {
    Node& n = NodeAt(idx);
    uint32_t gen = n.generation;
    Normalize(n);
    double total = Total(n);
    // Written as a negation so that NaN becomes 0 as well.
    if (!(newPos >= 0)) newPos = 0;
    if (newPos > total - kEps) newPos = total;
    if (newPos < n.pos) {
        n.pos = newPos;
        return n.captured ? Evaluate(idx, std::max(0.0, newPos - n.delay)) : true;
    }
    bool moved = newPos > n.pos;
    n.pos = newPos;
    bool finished = newPos >= total;
    if (newPos < n.delay - kEps && !finished) return true;
    // A zero time step after the start does nothing, except to let a tween at its end complete.
    if (!moved && n.startFired && (!finished || n.completeFired)) return true;
    // The start value is read on the first step past the delay, not at creation, and before
    // onStart runs.
    if (!n.captured) {
        if (!OwnerAlive(n)) {
            MarkDead(idx);
            return false;
        }
        Capture(n);
        n.captured = true;
    }
    if (!n.startFired) {
        n.startFired = true;
        if (!Fire(idx, gen, kOnStart, &Node::onStart)) return false;
    }
    double t = std::max(0.0, newPos - n.delay);
    double cycle = CycleOf(n);
    int reachable;
    if (cycle <= 0) {
        reachable = n.loops;
    } else {
        double c = std::floor((t + kEps) / cycle);
        reachable = c >= INT_MAX ? INT_MAX : static_cast<int>(c);
        if (n.loops >= 0) reachable = std::min(reachable, n.loops);
    }
    // Cycle ends are visited one by one, so a long frame skips none. With cycle 1 and t 2.3, the
    // ends of cycles 0 and 1 are written and reported, then Evaluate shows cycle 2 at 0.3.
    while (n.cyclesReported < reachable) {
        if (!EvaluateCycle(idx, n.cyclesReported, n.duration)) return false;
        ++n.cyclesReported;
        if (!Fire(idx, gen, kOnStepComplete, &Node::onStepComplete)) return false;
    }
    if (!finished && !Evaluate(idx, t)) return false;
    if (!Fire(idx, gen, kOnUpdate, &Node::onUpdate)) return false;
    // Completing does not kill: a nested tween stays alive so that a looping sequence can play it
    // again, and Update finishes the top-level ones.
    if (finished && !n.completeFired) {
        n.completeFired = true;
        if (!Fire(idx, gen, kOnComplete, &Node::onComplete)) return false;
    }
    return true;
}

// Runs on each creation but acts once. Clear leaves installed set, so the hooks are not added
// again.
void EnsureInstalled() {
    State& s = Runner();
    if (s.installed) return;
    s.installed = true;
    FrameLoop::SetHook(FrameStage::Tweens, [] { TweenRunner::Update(); });
    World::AddResetHook([] { TweenRunner::Clear(); });
}

uint32_t Allocate(Object* owner, const void* target, GameObject* targetObject, float duration) {
    State& s = Runner();
    uint32_t idx;
    if (!s.freeList.empty()) {
        idx = s.freeList.back();
        s.freeList.pop_back();
    } else {
        idx = s.count++;
        // Growing this list moves the chunk pointers, not the nodes, so references held by running
        // code stay valid.
        if ((idx >> kChunkBits) >= s.chunks.size()) s.chunks.push_back(std::make_unique<Node[]>(kChunk));
    }
    Node& n = NodeAt(idx);
    n.state = SlotState::Alive;
    n.isSequence = n.nested = n.paused = n.unscaled = n.fixedStep = false;
    n.captured = n.startFired = n.completeFired = false;
    n.ease = kDefaultEase;
    n.mode = LoopMode::Restart;
    n.loops = 1;
    n.cyclesReported = 0;
    n.duration = duration;
    n.delay = n.endDelay = 0;
    n.pos = 0;
    n.owner = owner->Token();
    n.target = target;
    n.targetObject = targetObject;
    n.parent = kNone;
    n.parentGeneration = 0;
    n.lastStart = 0;
    n.lastCycle = -1;
    n.local = 0;
    s.active.push_back(idx);
    return idx;
}

float ValidSeconds(float v, const char* what) {
    // NaN fails the first test along with negative values; infinity fails the second.
    if (v >= 0 && std::isfinite(v)) return v;
    Debug::LogWarning(Format("Tween {0} {1} is not a valid time; using 0", what, v));
    return 0;
}

// Settings that change a timeline's length would leave a sequence's layout stale.
Node* Unnested(TweenId id, const char* what) {
    Node* n = Lookup(id);
    if (n && n->nested) {
        Debug::LogWarning(Format("Tween {0} cannot change once the tween is in a sequence", what));
        return nullptr;
    }
    return n;
}

Node* Buildable(TweenId sequence) {
    Node* s = Lookup(sequence);
    if (!s || !s->isSequence) return nullptr;
    // Adding a child later could also move the children array while StepChild holds a reference
    // into it.
    if (s->startFired || s->pos > 0) {
        Debug::LogWarning("A sequence cannot change once it has started");
        return nullptr;
    }
    return s;
}

// Append A of 1 second, join B of 2, append C of 0.5: A and B start at 0, C starts at 2, and the
// sequence lasts 2.5 seconds. Insert passes false for setsJoinPoint, so it does not move the point
// Join uses.
void AddChild(TweenId sequence, TweenId child, double start, bool setsJoinPoint) {
    Node* s = Buildable(sequence);
    Node* c = Lookup(child);
    if (!s || !c) return;
    if (c == s || c->nested || c->startFired || c->pos > 0) {
        Debug::LogWarning("Only a fresh tween that is in no sequence can be added to a sequence");
        return;
    }
    // An endless child would make the sequence's length infinite.
    if (c->loops < 0) {
        Debug::LogWarning("A tween with endless loops cannot go in a sequence; it plays once");
        c->loops = 1;
    }
    c->nested = true;
    c->parent = sequence.index;
    c->parentGeneration = sequence.generation;
    start = std::max(0.0, start);
    s->children.push_back({child.index, child.generation, start, nullptr, false});
    if (setsJoinPoint) s->lastStart = start;
    s->duration = static_cast<float>(std::max<double>(s->duration, start + Total(*c)));
}

// Leaves lastStart alone, so a Join after a callback still lines up with the latest appended or
// joined tween.
void AddCallback(TweenId sequence, double start, Callback fn) {
    Node* s = Buildable(sequence);
    if (!s) return;
    start = std::max(0.0, start);
    s->children.push_back({kNone, 0, start, std::move(fn), false});
    s->duration = static_cast<float>(std::max<double>(s->duration, start));
}

// Bit and function change together because Fire decides by the bit alone; an empty function clears
// it.
void SetCallback(Node& n, CallbackBit bit, Callback& slot, Callback fn) {
    n.callbacks = static_cast<uint8_t>(fn ? (n.callbacks | bit) : (n.callbacks & ~bit));
    slot = std::move(fn);
}

// Goes through the slots, nested tweens included, and rereads count on each turn since a callback
// may create tweens. A nested match is killed without completing.
int KillMatching(bool (*match)(const Node&, const void*), const void* key, bool complete) {
    State& s = Runner();
    int count = 0;
    for (uint32_t idx = 0; idx < s.count; ++idx) {
        Node& n = NodeAt(idx);
        if (n.state != SlotState::Alive || !match(n, key)) continue;
        ++count;
        TweenRunner::Kill({idx, n.generation}, complete && !n.nested);
    }
    return count;
}

bool MatchesTarget(const Node& n, const void* key) {
    return n.target == key;
}
// Timers and sequences are created without a targetObject, so they can match only by their target,
// which is the owner.
bool MatchesObject(const Node& n, const void* key) {
    return n.targetObject == key || n.target == key;
}
}  // namespace

// On success storage points at the slot's raw bytes, where the driver is to be built; AttachDriver
// then gives it to the slot, which destroys it later. On failure the handle is empty and storage
// is left as it was.
TweenId TweenRunner::NewTween(Object* owner, const void* target, GameObject* targetObject, float duration,
                              void** storage) {
    EnsureInstalled();
    if (!owner || !owner->IsAlive()) {
        Debug::LogWarning("Tween not created: its owner is missing or destroyed");
        return {};
    }
    uint32_t idx = Allocate(owner, target, targetObject, ValidSeconds(duration, "duration"));
    *storage = NodeAt(idx).storage;
    return {idx, NodeAt(idx).generation};
}

void TweenRunner::AttachDriver(TweenId id, TweenDriver* driver) {
    if (Node* n = Lookup(id)) n->driver = driver;
}

TweenId TweenRunner::CreateEmpty(Object* owner, float duration) {
    void* storage = nullptr;
    return NewTween(owner, owner, nullptr, duration, &storage);
}

TweenId TweenRunner::CreateSequence(Object* owner) {
    void* storage = nullptr;
    TweenId id = NewTween(owner, owner, nullptr, 0, &storage);
    if (Node* n = Lookup(id)) n->isSequence = true;
    return id;
}

void TweenRunner::SetEase(TweenId id, Ease ease) {
    if (Node* n = Lookup(id)) {
        n->ease = ease;
        n->customEase = nullptr;
        n->hasCustomEase = false;
    }
}
void TweenRunner::SetCustomEase(TweenId id, EaseFunction fn) {
    if (Node* n = Lookup(id)) {
        // Tested before the move, which may empty fn. An empty function brings back the plain
        // ease.
        n->hasCustomEase = static_cast<bool>(fn);
        n->customEase = std::move(fn);
    }
}
void TweenRunner::SetDelay(TweenId id, float seconds) {
    if (Node* n = Unnested(id, "delay")) n->delay = ValidSeconds(seconds, "delay");
}
void TweenRunner::SetEndDelay(TweenId id, float seconds) {
    if (Node* n = Unnested(id, "end delay")) n->endDelay = ValidSeconds(seconds, "end delay");
}
void TweenRunner::SetLoops(TweenId id, int loops, LoopMode mode) {
    if (Node* n = Unnested(id, "loops")) {
        // Any negative count is stored as -1, endless; 0 becomes 1.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->mode = mode;
    }
}
void TweenRunner::SetUnscaledTime(TweenId id, bool unscaled) {
    // Has no effect on a nested tween, whose time comes from its sequence.
    if (Node* n = Lookup(id)) n->unscaled = unscaled;
}
void TweenRunner::SetFixedStep(TweenId id, bool fixed) {
    if (Node* n = Lookup(id)) n->fixedStep = fixed;
}
bool TweenRunner::SetFromRaw(TweenId id, const void* tag, const void* value) {
    Node* n = Lookup(id);
    if (!n) return false;
    if (n->driver && n->driver->SetFrom(tag, value)) return true;
    Debug::LogWarning("Tween start value ignored: its type does not match the tweened property");
    return false;
}
void TweenRunner::OnStart(TweenId id, Callback fn) {
    if (Node* n = Lookup(id)) SetCallback(*n, kOnStart, n->onStart, std::move(fn));
}
void TweenRunner::OnUpdate(TweenId id, Callback fn) {
    if (Node* n = Lookup(id)) SetCallback(*n, kOnUpdate, n->onUpdate, std::move(fn));
}
void TweenRunner::OnStepComplete(TweenId id, Callback fn) {
    if (Node* n = Lookup(id)) SetCallback(*n, kOnStepComplete, n->onStepComplete, std::move(fn));
}
void TweenRunner::OnComplete(TweenId id, Callback fn) {
    if (Node* n = Lookup(id)) SetCallback(*n, kOnComplete, n->onComplete, std::move(fn));
}
void TweenRunner::OnKill(TweenId id, Callback fn) {
    if (Node* n = Lookup(id)) SetCallback(*n, kOnKill, n->onKill, std::move(fn));
}

void TweenRunner::Append(TweenId sequence, TweenId child) {
    Node* s = Lookup(sequence);
    if (s) AddChild(sequence, child, s->duration, true);
}
void TweenRunner::Join(TweenId sequence, TweenId child) {
    Node* s = Lookup(sequence);
    if (s) AddChild(sequence, child, s->lastStart, true);
}
void TweenRunner::Insert(TweenId sequence, float time, TweenId child) {
    AddChild(sequence, child, ValidSeconds(time, "insert time"), false);
}
void TweenRunner::AppendCallback(TweenId sequence, Callback fn) {
    Node* s = Lookup(sequence);
    if (s) AddCallback(sequence, s->duration, std::move(fn));
}
void TweenRunner::InsertCallback(TweenId sequence, float time, Callback fn) {
    AddCallback(sequence, ValidSeconds(time, "callback time"), std::move(fn));
}
void TweenRunner::AppendInterval(TweenId sequence, float seconds) {
    // Only the length grows, so the next Append starts after the gap.
    if (Node* s = Buildable(sequence)) s->duration += ValidSeconds(seconds, "interval");
}

void TweenRunner::Kill(TweenId id, bool complete) {
    Node* n = Lookup(id);
    if (!n) return;
    if (complete && !n->nested) {
        Complete(id);
        return;
    }
    Finish(id.index);
}

void TweenRunner::Complete(TweenId id) {
    Node* n = Lookup(id);
    if (!n || n->nested) return;
    Normalize(*n);
    bool alive;
    if (n->loops < 0) {
        double cycle = CycleOf(*n);
        double t = std::max(0.0, n->pos - n->delay);
        // An endless tween goes on to its next cycle boundary: with cycle 2 and no delay, position
        // 5 moves to 6. Normalize has already ruled out a zero cycle, so the division is valid.
        double end = n->delay + (std::floor((t + kEps) / cycle) + 1) * cycle;
        alive = Advance(id.index, end);
        // Advance cannot reach an infinite total, so completion is fired here.
        if (alive && !n->completeFired) {
            n->completeFired = true;
            alive = Fire(id.index, id.generation, kOnComplete, &Node::onComplete);
        }
    } else {
        alive = Advance(id.index, Total(*n));
    }
    if (alive && Alive(id.index, id.generation)) Finish(id.index);
}

void TweenRunner::Pause(TweenId id) {
    if (Node* n = Lookup(id); n && !n->nested) n->paused = true;
}
void TweenRunner::Play(TweenId id) {
    if (Node* n = Lookup(id); n && !n->nested) n->paused = false;
}
// Also works from inside onComplete, where clearing completeFired keeps Update from finishing the
// tween. The delay plays again because pos includes it.
void TweenRunner::Restart(TweenId id) {
    Node* n = Lookup(id);
    if (!n || n->nested) return;
    n->paused = false;
    if (n->isSequence) Rearm(id.index);
    if (!Alive(id.index, id.generation)) return;
    n->pos = 0;
    ResetFlags(id.index);
    if (n->captured && !n->isSequence) EvaluateCycle(id.index, 0, 0);
}
bool TweenRunner::IsAlive(TweenId id) {
    return Lookup(id) != nullptr;
}
bool TweenRunner::IsPlaying(TweenId id) {
    Node* n = Lookup(id);
    if (!n || n->paused || n->completeFired) return false;
    // A child plays only while each sequence above it does; a dead parent gives false.
    return !n->nested || IsPlaying({n->parent, n->parentGeneration});
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    return target ? KillMatching(&MatchesTarget, target, complete) : 0;
}
int TweenRunner::KillTweensOn(const GameObject* go, bool complete) {
    return go ? KillMatching(&MatchesObject, go, complete) : 0;
}
bool TweenRunner::HasTweensOn(const GameObject* go) {
    if (!go) return false;
    for (uint32_t idx = 0; idx < Runner().count; ++idx)
        if (NodeAt(idx).state == SlotState::Alive && MatchesObject(NodeAt(idx), go)) return true;
    return false;
}

float TweenRunner::CycleDuration(TweenId id) {
    Node* n = Lookup(id);
    return n ? static_cast<float>(CycleOf(*n)) : 0;
}

int TweenRunner::AliveCount() {
    int count = 0;
    for (uint32_t idx = 0; idx < Runner().count; ++idx)
        count += NodeAt(idx).state == SlotState::Alive ? 1 : 0;
    return count;
}

std::vector<double> TweenRunner::Positions() {
    std::vector<double> out;
    for (uint32_t idx : Runner().active)
        if (NodeAt(idx).state == SlotState::Alive) out.push_back(NodeAt(idx).pos);
    return out;
}

// Clear sets the counter back to 1, so shakes created in the same order get the same seeds after a
// reset.
uint32_t TweenRunner::NextSeed() {
    return Runner().seed++;
}

void TweenRunner::Update() {
    State& s = Runner();
    if (s.updating) return;
    s.updating = true;
    double dt = Time::DeltaTime();
    double unscaledDt = Time::UnscaledDeltaTime();
    double fixedDt = Time::FixedDeltaTime();
    float fixedNow = Time::FixedTime();
    // Rounded because the times are floats: 0.06 seconds at steps of 0.02 should give 3 even if
    // the quotient falls just short.
    int fixedSteps = std::max(0, static_cast<int>(std::lround((fixedNow - s.lastFixedTime) / fixedDt)));
    s.lastFixedTime = fixedNow;

    // Tweens created by callbacks wait for the next pass. The second loop test covers a Clear made
    // by a callback, which empties the list.
    size_t count = s.active.size();
    for (size_t i = 0; i < count && i < s.active.size(); ++i) {
        uint32_t idx = s.active[i];
        Node& n = NodeAt(idx);
        if (n.state != SlotState::Alive || n.nested) continue;
        // The tween ends here without firing onKill.
        if (!OwnerAlive(n)) {
            MarkDead(idx);
            continue;
        }
        if (n.paused) continue;
        uint32_t gen = n.generation;
        // A property accessor that throws stops its own tween, not the stage.
        try {
            bool alive = true;
            if (n.fixedStep) {
                // One Advance per fixed step, stopping once the tween completes, is paused or
                // dies.
                for (int k = 0; k < fixedSteps && alive && !n.completeFired && !n.paused; ++k)
                    alive = Advance(idx, n.pos + fixedDt);
            } else {
                alive = Advance(idx, n.pos + (n.unscaled ? unscaledDt : dt));
            }
            if (alive && Alive(idx, gen) && n.completeFired) Finish(idx);
        } catch (const std::exception& e) {
            Debug::LogError(Format("Tween stopped by an exception: {0}", e.what()));
            if (Alive(idx, gen)) MarkDead(idx);
        } catch (...) {
            Debug::LogError("Tween stopped by an exception: unknown exception");
            if (Alive(idx, gen)) MarkDead(idx);
        }
    }
    s.updating = false;

    size_t w = 0;
    // Keeps creation order and drops nested tweens, which their sequence moves. Indexes leave this
    // list before their slots are freed, so a reused slot is not listed twice.
    for (uint32_t idx : s.active) {
        const Node& n = NodeAt(idx);
        if (n.state == SlotState::Alive && !n.nested) s.active[w++] = idx;
    }
    s.active.resize(w);
    for (uint32_t idx : s.dead) Recycle(idx);
    s.dead.clear();
}

// Drops all tweens without firing their callbacks. Raising the generations keeps old handles dead,
// and emptying the free list first means that no slot ends up on it twice.
void TweenRunner::Clear() {
    State& s = Runner();
    s.freeList.clear();
    for (uint32_t idx = 0; idx < s.count; ++idx) {
        Node& n = NodeAt(idx);
        if (n.state != SlotState::Free && ++n.generation == 0) n.generation = 1;
        n.state = SlotState::Alive;
        Recycle(idx);
    }
    s.active.clear();
    s.dead.clear();
    s.updating = false;
    s.lastFixedTime = 0;
    s.seed = 1;
}

}  // namespace Engine
