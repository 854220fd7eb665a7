#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// One key of a curve: slopes (value per second) on its two sides. An infinite slope holds the
// left key's value up to the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

// A float function of time made of keys joined by cubic Hermite segments. Before the first key
// and after the last one the pre- and post-wrap modes decide; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through two keys; the default of every authored curve is Linear(0, 0, 1, 1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: the smooth step between two keys.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts in time order; a key at the same time as an existing one replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

// JSON: {"keys": [[time, value], [time, value, in, out], {"time":..,"value":..,"in":..,"out":..}],
// "pre": "clamp"|"loop"|"pingpong", "post": ..., "step": false}. Keys given as [time, value] pairs
// get the slopes of straight lines to their neighbours; a null slope, or "step": true for the whole
// curve, holds each value until the next key (what an "active" switch wants).
void from_json(const nlohmann::json& j, AnimationCurve& curve);
void to_json(nlohmann::json& j, const AnimationCurve& curve);

}  // namespace Engine
