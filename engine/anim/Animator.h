#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // keeps rising past 1; the whole part counts the cycles
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

// Runs an AnimatorController on its object: one current state per layer, advanced in game time
// from the component's own Update, transitions on its parameters, the clip's pose written into the
// object's tree (later layers win) and the clip's events sent to onEvent and to the object's
// AnimationEventReceiver components. Disabling it holds the pose; enabling it again starts the
// default states with default parameters unless keepStateOnDisable (or a Play came in between).
class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);
    // Passed as the normalised time of Play: keep the time when the state already plays, else start.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool keepStateOnDisable = false;
    std::function<void(const AnimationEvent&)> onEvent;

    // Layer -1: the first layer that has the state. An unknown state is reported once and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);

    const std::vector<AnimatorParameter>& parameters() const;
    int layerCount() const;
    bool HasState(int layer, int stateNameHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float time = 0;        // seconds into the state, at speed
        bool entered = false;  // the next update's event window includes its start
    };
    Value* Param(int hash, AnimatorParameterType want, std::string_view label);
    const Value* Param(int hash, AnimatorParameterType want, std::string_view label) const;
    void ResetToDefaults();
    void Enter(int layer, int state, float normalizedTime);
    bool Holds(const AnimatorTransition& t, float prevNorm, float norm, bool loops) const;
    bool TryTransitions(int layer, const std::vector<AnimatorTransition>& list, float prevNorm, float norm,
                        bool loops);
    void FireEvents(const AnimatorState& state, float from, float to, bool inclusive);
    void Send(const AnimationEvent& e);
    void Sample(int layer);
    void Report(std::string key, const std::string& line) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    float speed_ = 1;
    bool wasDisabled_ = false;
    mutable std::set<std::string> reported_;
};

}  // namespace Engine
