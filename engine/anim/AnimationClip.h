#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"

namespace Engine {

class GameObject;

// A call that a clip makes when its time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName{};
    std::string stringParameter{};
    float floatParameter = 0;
    int intParameter = 0;
};

// Components on an animator's object that take its clips' events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// One keyed property of the clip's object or of a descendant (path of child names, "" for the
// object itself). Properties: "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.x|y|z",
// "active" (on at 0.5 and above), or a name registered with AnimatedProperties.
struct AnimationBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// Keyframed properties of an object and its children, with events. Authored in code or as JSON:
// {"name": "Pop", "length": 0.5, "loop": false,
//  "curves": [{"path": "Icon", "property": "localScale.x", "keys": [[0, 0], [0.5, 1]]}],
//  "events": [{"time": 0.5, "function": "Done", "string": "", "float": 0, "int": 0}]}
class AnimationClip {
public:
    std::string name;
    bool loop = false;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;

    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    void AddEvent(AnimationEvent event);
    // The authored length, else the end of the last curve.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Writes the keyed values at `time` (clip seconds) into the object's tree. A missing child or
    // an unknown property is skipped with one log line per clip.
    void Sample(GameObject& root, float time) const;

private:
    float length_ = -1;
    mutable std::set<std::string> reported_;
};

void from_json(const nlohmann::json& j, AnimationClip& clip);

}  // namespace Engine
