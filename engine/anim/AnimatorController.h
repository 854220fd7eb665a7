#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or a trigger; the others compare a float or an int with the threshold.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Switches at once (no blending). With an exit time it waits until the state's normalised time
// reaches it (each cycle, for a looping state); its conditions must hold too. The triggers it tests
// are used up when it is taken.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;  // normalised time the destination starts at
};

// A state plays its clip, or just runs for `length` seconds when it has none.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;

    float Length() const { return clip ? clip->Length() : length; }
    bool Loops() const { return clip ? clip->loop : loop; }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorTransition> anyStateTransitions;

    const AnimatorState* FindState(int nameHash) const;
    int IndexOf(int nameHash) const;
};

// The authored state machine that animators share. Code builds it field by field; JSON:
// {"parameters": [{"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
//  "layers": [{"name": "Base", "default": "Idle",
//    "states": [{"name": "Idle", "clip": {...inline clip...} | "anim/idle" (a clip asset path),
//                "length": 1, "loop": true, "speed": 1,
//                "transitions": [{"to": "Open", "conditions": [["Open", "if"]], "exitTime": 0.5, "offset":
//                0}]}],
//    "any": [...transitions...]}]}
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorLayer& AddLayer(std::string name);
    // Adds to the first layer, making it when there is none.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                            int layer = 0);
    AnimatorState* FindState(std::string_view name, int layer = 0);
};

void from_json(const nlohmann::json& j, AnimatorController& controller);

}  // namespace Engine
