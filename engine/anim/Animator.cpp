/*
 * Plays a controller's state machine, one independent state per layer, and drives events, poses
 * and transitions from Update. Parameter values and layer states are kept in vectors parallel to
 * the controller's own lists and are rebuilt together, so an index into one serves the other.
 * Names are matched by hash throughout. Event handlers run in the middle of an update and may play
 * another state, replace the controller or end the component, so the code checks for that after
 * each one. Lookups that fail are logged once per key and otherwise have no effect.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
const std::vector<AnimatorParameter>& NoParameters() {
    static const std::vector<AnimatorParameter> none;
    return none;
}
std::string HashLabel(int hash) {
    std::string label("#");
    label += std::to_string(hash);
    return label;
}
// A trigger can be read and set as a bool, but not the other way round: SetTrigger on a Bool
// parameter is reported and ignored.
bool Compatible(AnimatorParameterType have, AnimatorParameterType want) {
    return have == want || (want == AnimatorParameterType::Bool && have == AnimatorParameterType::Trigger);
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    // This is 32-bit FNV-1a, computed unsigned so that overflow wraps. The result is
    // case-sensitive and may be negative as an int.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::Report(std::string key, const std::string& line) const {
    // The set is not emptied when the controller changes, so a key is logged once in the
    // animator's lifetime.
    if (reported_.insert(std::move(key)).second) Debug::LogWarning(line);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : controller_->layers) {
        // A layer without states gets -1, which Update skips. Otherwise the first state is the
        // fallback when the named default is absent or not found.
        int state = layer.states.empty() ? -1 : 0;
        if (!layer.defaultState.empty()) {
            int found = layer.IndexOf(StringToHash(layer.defaultState));
            if (found >= 0)
                state = found;
            else
                Report("default:" + layer.defaultState,
                       Format("Animator: '{0}' has no default state '{1}'", GetName(), layer.defaultState));
        }
        // Marking the state as entered lets the first update fire events keyed at time 0.
        layers_.push_back({state, 0, true});
    }
}

void Animator::OnEnable() {
    // The first enable finds the flag unset, so a state chosen before it is kept.
    if (wasDisabled_ && !keepStateOnDisable) ResetToDefaults();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    wasDisabled_ = true;
}

const Animator::Value* Animator::Param(int hash, AnimatorParameterType want, std::string_view label) const {
    const auto& params = parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].nameHash != hash) continue;
        // The index found in the controller's list is valid in values_ because ResetToDefaults
        // fills both in the same order.
        if (Compatible(params[i].type, want)) return &values_[i];
        Report("type:" + params[i].name,
               Format("Animator: parameter '{0}' of '{1}' is of another type", params[i].name, GetName()));
        return nullptr;
    }
    Report("param:" + std::string(label), Format("Animator: '{0}' has no parameter '{1}'", GetName(), label));
    return nullptr;
}

Animator::Value* Animator::Param(int hash, AnimatorParameterType want, std::string_view label) {
    // Reuses the const lookup; dropping const is valid because this overload runs on a non-const
    // animator.
    return const_cast<Value*>(std::as_const(*this).Param(hash, want, label));
}

void Animator::SetFloat(std::string_view n, float v) {
    if (auto* p = Param(StringToHash(n), AnimatorParameterType::Float, n)) p->f = v;
}
void Animator::SetFloat(int h, float v) {
    if (auto* p = Param(h, AnimatorParameterType::Float, HashLabel(h))) p->f = v;
}
float Animator::GetFloat(std::string_view n) const {
    auto* p = Param(StringToHash(n), AnimatorParameterType::Float, n);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int h) const {
    auto* p = Param(h, AnimatorParameterType::Float, HashLabel(h));
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (auto* p = Param(StringToHash(n), AnimatorParameterType::Int, n)) p->i = v;
}
void Animator::SetInteger(int h, int v) {
    if (auto* p = Param(h, AnimatorParameterType::Int, HashLabel(h))) p->i = v;
}
int Animator::GetInteger(std::string_view n) const {
    auto* p = Param(StringToHash(n), AnimatorParameterType::Int, n);
    return p ? p->i : 0;
}
int Animator::GetInteger(int h) const {
    auto* p = Param(h, AnimatorParameterType::Int, HashLabel(h));
    return p ? p->i : 0;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (auto* p = Param(StringToHash(n), AnimatorParameterType::Bool, n)) p->b = v;
}
void Animator::SetBool(int h, bool v) {
    if (auto* p = Param(h, AnimatorParameterType::Bool, HashLabel(h))) p->b = v;
}
bool Animator::GetBool(std::string_view n) const {
    auto* p = Param(StringToHash(n), AnimatorParameterType::Bool, n);
    return p && p->b;
}
bool Animator::GetBool(int h) const {
    auto* p = Param(h, AnimatorParameterType::Bool, HashLabel(h));
    return p && p->b;
}
void Animator::SetTrigger(std::string_view n) {
    // The trigger stays set until a transition that has it among its conditions is taken, or until
    // it is reset.
    if (auto* p = Param(StringToHash(n), AnimatorParameterType::Trigger, n)) p->b = true;
}
void Animator::SetTrigger(int h) {
    if (auto* p = Param(h, AnimatorParameterType::Trigger, HashLabel(h))) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto* p = Param(StringToHash(n), AnimatorParameterType::Trigger, n)) p->b = false;
}
void Animator::ResetTrigger(int h) {
    if (auto* p = Param(h, AnimatorParameterType::Trigger, HashLabel(h))) p->b = false;
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NoParameters();
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

bool Animator::HasState(int layer, int hash) const {
    return controller_ && layer >= 0 && layer < layerCount() && controller_->layers[layer].FindState(hash);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // A bad layer or a layer without a state yields the default info, with hash 0 and length 0.
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return info;
    const auto& st = controller_->layers[layer].states[layers_[layer].state];
    info.shortNameHash = StringToHash(st.name);
    info.length = st.Length();
    // A state of no length counts as finished.
    info.normalizedTime = info.length > 0 ? layers_[layer].time / info.length : 1.0f;
    info.speed = st.speed;
    info.loop = st.Loops();
    return info;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    const auto& st = controller_->layers[layer].states[state];
    // Layer time is kept in seconds, so a start of 0.5 in a 2 s state is stored as 1. The entered
    // flag makes the next event window include that point.
    layers_[layer] = {state, normalizedTime * st.Length(), true};
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
    int hash = StringToHash(name);
    if (controller_) {
        for (int l = 0; l < layerCount(); ++l) {
            // Finding the layer here lets the hash overload do the work, while an unknown name is
            // still reported in readable form.
            if ((layer < 0 || layer == l) && controller_->layers[l].FindState(hash))
                return Play(hash, l, normalizedTime);
        }
    }
    Report("state:" + std::string(name), Format("Animator: '{0}' has no state '{1}'", GetName(), name));
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    int l = -1, s = -1;
    if (controller_) {
        for (int i = 0; i < layerCount() && l < 0; ++i) {
            if (layer >= 0 && i != layer) continue;
            int found = controller_->layers[i].IndexOf(hash);
            if (found >= 0) l = i, s = found;
        }
    }
    if (l < 0) {
        Report("state:" + HashLabel(hash),
               Format("Animator: '{0}' has no state {1}", GetName(), HashLabel(hash)));
        return;
    }
    // Cleared before the early return below, so that even a Play that changes nothing stops the
    // next enable from resetting the states.
    wasDisabled_ = false;
    // This test must come before the finite check, which turns kKeepTime into 0 for a state that
    // is not yet playing.
    if (normalizedTime == kKeepTime && layers_[l].state == s) return;
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    Enter(l, s, normalizedTime);
}

// Tells whether a transition may fire in this step: all its conditions must hold, and then its
// exit time, if one applies, must be reached. An unknown parameter fails the whole transition.
bool Animator::Holds(const AnimatorTransition& t, float prevNorm, float norm, bool loops) const {
    for (const auto& c : t.conditions) {
        int hash = StringToHash(c.parameter);
        const AnimatorParameter* param = nullptr;
        size_t index = 0;
        for (; index < parameters().size(); ++index)
            if (parameters()[index].nameHash == hash) {
                param = &parameters()[index];
                break;
            }
        if (!param) {
            Report("param:" + c.parameter,
                   Format("Animator: '{0}' has no parameter '{1}'", GetName(), c.parameter));
            return false;
        }
        const Value& v = values_[index];
        // Numeric conditions compare as float, so integers beyond 2^24 can lose precision here.
        float x = param->type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case ConditionMode::Less:
                ok = x < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = x == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = x != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // A transition with no condition must wait for an exit time, else it would fire at once forever.
    bool exitTime = t.hasExitTime || t.conditions.empty();
    if (!exitTime) return true;
    float at = t.hasExitTime ? t.exitTime : 1.0f;
    // Without looping, the exit time stays passed, so a condition that becomes true later can
    // still fire the transition.
    if (!loops) return norm >= at;
    // Finds the first repeat of the exit time after the previous position. With exit time 0.75 and
    // a step from 1.7 to 1.8, k is 1 and 1.75 lies inside the step. The lower bound of 0 keeps an
    // exit time of 2.5 waiting for the third cycle.
    float k = std::max(0.0f, std::floor(prevNorm - at) + 1);
    return at + k > prevNorm && at + k <= norm;
}

bool Animator::TryTransitions(int layer, const std::vector<AnimatorTransition>& list, float prevNorm,
                              float norm, bool loops) {
    const auto& l = controller_->layers[layer];
    for (const auto& t : list) {
        // List order is priority: the first transition that holds and has a known destination is
        // taken.
        if (!Holds(t, prevNorm, norm, loops)) continue;
        int dest = l.IndexOf(StringToHash(t.destination));
        if (dest < 0) {
            Report("dest:" + t.destination,
                   Format("Animator: '{0}' has no state '{1}' to go to", GetName(), t.destination));
            // Moving on before the triggers are cleared leaves them set for later transitions.
            continue;
        }
        // Only the triggers named by the taken transition are used up; others stay set.
        for (const auto& c : t.conditions) {
            int hash = StringToHash(c.parameter);
            for (size_t i = 0; i < parameters().size(); ++i)
                if (parameters()[i].nameHash == hash &&
                    parameters()[i].type == AnimatorParameterType::Trigger)
                    values_[i].b = false;
        }
        Enter(layer, dest, t.offset);
        return true;
    }
    return false;
}

void Animator::Send(const AnimationEvent& e) {
    // The callback runs before the receiver components, which are skipped if the animator is then
    // no longer alive or has no object.
    if (onEvent) onEvent(e);
    if (!IsAlive() || !gameObject()) return;
    for (auto* receiver : gameObject()->GetComponents<AnimationEventReceiver>())
        receiver->OnAnimationEvent(e);
}

void Animator::FireEvents(const AnimatorState& state, float from, float to, bool inclusive) {
    // Backward playback gives to < from and fires no events.
    if (!state.clip || state.clip->events.empty() || to < from) return;
    // The window is open at its start, so an event on the border of two updates fires once. It is
    // closed on the first update after entering, to catch an event right at the starting time.
    auto in = [&](double x) { return (inclusive ? x >= from : x > from) && x <= to; };
    float len = state.Length();
    auto token = Token();
    auto controller = controller_;
    auto events = state.clip->events;  // a handler may replace the controller and with it the clip
    // The token is tested first because controller_ may be read only while the component still
    // exists.
    auto stillHere = [&] { return token->load() && controller_ == controller; };
    if (!state.Loops() || len <= 0) {
        for (const auto& e : events) {
            // Events authored past the end of a state that does not loop are left out.
            if (e.time <= len && in(e.time)) {
                Send(e);
                if (!stillHere()) return;
            }
        }
        return;
    }
    // Starts one cycle early so that an event keyed at the clip's very end is found when the
    // window begins on a cycle border. With length 2 and a window from 3.5 to 4.5, an event at 0
    // fires at k = 2, time 4.
    long first = std::max(0L, static_cast<long>(std::floor(from / len)) - 1);
    // The cap bounds the work when a very short clip meets a long step.
    long last = std::min(static_cast<long>(std::floor(to / len)), first + 1000);
    for (long k = first; k <= last; ++k) {
        for (const auto& e : events) {
            if (in(e.time + static_cast<double>(k) * len)) {
                Send(e);
                if (!stillHere()) return;
            }
        }
    }
}

void Animator::Sample(int layer) {
    const AnimatorState& st = controller_->layers[layer].states[layers_[layer].state];
    if (!st.clip || !gameObject()) return;
    float len = st.Length();
    float t = layers_[layer].time;
    if (st.Loops() && len > 0) {
        // Stored time keeps growing over the cycles and only this copy is wrapped: 2.5 s in a 1 s
        // loop samples 0.5.
        t = std::fmod(t, len);
        // Negative speed can take the time below zero, where fmod gives a negative remainder.
        if (t < 0) t += len;
    } else {
        // Holds the first or last pose outside the clip. The inner max keeps the upper bound from
        // falling below the lower one, as std::clamp requires.
        t = std::clamp(t, 0.0f, std::max(len, 0.0f));
    }
    st.clip->Sample(*gameObject(), t);
}

// Each layer: advance, fire the events passed, write the pose, then take at most one transition
// (any-state ones first); the state it leads to is posed at its start in the same frame.
void Animator::Update() {
    if (!controller_) return;
    // This copy keeps the controller alive while st refers into it, even if a handler replaces
    // controller_.
    auto controller = controller_;
    auto token = Token();
    float dt = Time::DeltaTime() * speed_;
    for (int l = 0; l < static_cast<int>(controller->layers.size()) && l < layerCount(); ++l) {
        LayerState& ls = layers_[l];
        if (ls.state < 0) continue;
        const AnimatorState& st = controller->layers[l].states[ls.state];
        int state = ls.state;
        float prev = ls.time;
        // Read and cleared before events fire, so that a flag found set afterwards can only come
        // from a handler.
        bool inclusive = ls.entered;
        ls.entered = false;
        ls.time += dt * st.speed;
        FireEvents(st, prev, ls.time, inclusive);
        // After a handler has ended the component or changed the controller, neither the layers
        // nor st may be used any more.
        if (!token->load() || controller_ != controller) return;
        // A handler has played a state or reset the layers. The new state is posed at its start,
        // and its time and transitions wait for the next update.
        if (layers_[l].state != state || layers_[l].entered) {
            Sample(l);
            continue;
        }
        Sample(l);
        float len = st.Length();
        // Both positions are in cycles, the unit of exit times. A state of no length sits at 1, so
        // without looping an exit time up to 1 is met at once.
        float prevNorm = len > 0 ? prev / len : 1.0f, norm = len > 0 ? ls.time / len : 1.0f;
        // The short circuit limits a layer to one transition per update. Enter has then changed
        // the layer's state, so this second Sample poses the destination over the pose just
        // written.
        if (TryTransitions(l, controller->layers[l].anyStateTransitions, prevNorm, norm, st.Loops()) ||
            TryTransitions(l, st.transitions, prevNorm, norm, st.Loops()))
            Sample(l);
    }
}

}  // namespace Engine
