/*
 * Evaluates float curves made of time-sorted keys, and converts them to and from JSON. A lookup
 * first folds the time into the keyed range by the wrap mode, then finds the two keys around it
 * and blends them with a cubic that honours their slopes. Every key enters through AddKey, which
 * keeps times sorted and unique; the binary searches rely on that. Infinite slopes mark steps and
 * are handled before any arithmetic is done with them.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the result is a single key with the second value.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    // Linear(0, 0, 2, 1) gives a slope of 0.5 on the inner sides of both keys, which makes the
    // cubic a straight line.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Times are compared exactly; replacing an equal one keeps segments from having zero width.
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

namespace {
float Wrap(float t, float start, float end, WrapMode mode) {
    float span = end - start;
    if (span <= 0 || mode == WrapMode::Clamp) return std::clamp(t, start, end);
    // Ping-pong repeats every two spans, with the second half mirrored. With keys from 0 to 1,
    // time 1.25 gives 0.75 in ping-pong and 0.25 in loop mode.
    float u = std::fmod(t - start, mode == WrapMode::PingPong ? 2 * span : span);
    // fmod keeps the sign of its first argument, so times before the start need one period added:
    // -0.25 loops to 0.75.
    if (u < 0) u += mode == WrapMode::PingPong ? 2 * span : span;
    if (mode == WrapMode::PingPong && u > span) u = 2 * span - u;
    return start + u;
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite slope on either side of the segment, whatever its sign, makes a step. In the
    // formula below it would yield infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per second while s runs from 0 to 1, hence the factor dt. Between 0 and 1 with
    // flat slopes, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty() || std::isnan(time)) return keys_.empty() ? 0.0f : keys_.front().value;
    if (keys_.size() == 1) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    // A time exactly on the last key is not wrapped, so a looping curve still gives its end value
    // there.
    if (time < start)
        time = Wrap(time, start, end, preWrapMode);
    else if (time > end)
        time = Wrap(time, start, end, postWrapMode);
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    return Hermite(*(hi - 1), *hi, time);
}

namespace {
WrapMode WrapFrom(const nlohmann::json& j, const char* key) {
    std::string s = j.value(key, std::string("clamp"));
    if (s == "loop") return WrapMode::Loop;
    if (s == "pingpong") return WrapMode::PingPong;
    if (s != "clamp") throw std::runtime_error("unknown wrap mode '" + s + "'");
    return WrapMode::Clamp;
}
// JSON has no infinity: a null slope is a step, and it is how infinite slopes are written back.
float Slope(const nlohmann::json& j) {
    return j.is_null() ? std::numeric_limits<float>::infinity() : j.get<float>();
}
const char* WrapName(WrapMode m) {
    return m == WrapMode::Loop ? "loop" : m == WrapMode::PingPong ? "pingpong" : "clamp";
}
}  // namespace

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    curve = AnimationCurve();
    struct Raw {
        Keyframe key;
        bool slopes;
    };
    std::vector<Raw> raw;
    for (const auto& k : j.at("keys")) {
        if (k.is_array()) {
            if (k.size() != 2 && k.size() != 4)
                throw std::runtime_error("a key is [time, value] or [time, value, in, out]");
            Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
            if (k.size() == 4) key.inTangent = Slope(k[2]), key.outTangent = Slope(k[3]);
            raw.push_back({key, k.size() == 4});
        } else {
            // Giving just one of the two slopes turns off the automatic ones for this key, and the
            // other stays 0.
            bool slopes = k.contains("in") || k.contains("out");
            raw.push_back({Keyframe{k.at("time").get<float>(), k.at("value").get<float>(),
                                    k.contains("in") ? Slope(k.at("in")) : 0.0f,
                                    k.contains("out") ? Slope(k.at("out")) : 0.0f},
                           slopes});
        }
    }
    // Neighbour slopes need time order. The sort is stable so that, of keys with equal times, the
    // one written last is added last and wins.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const Raw& a, const Raw& b) { return a.key.time < b.key.time; });
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].slopes) continue;
        // For keys [0,0], [0.5,1], [1,0] the middle key gets 2 on its left and -2 on its right.
        auto slope = [&](size_t a, size_t b) {
            float dt = raw[b].key.time - raw[a].key.time;
            return dt > 0 ? (raw[b].key.value - raw[a].key.value) / dt : 0.0f;
        };
        if (i > 0) raw[i].key.inTangent = slope(i - 1, i);
        if (i + 1 < raw.size()) raw[i].key.outTangent = slope(i, i + 1);
    }
    bool step = j.value("step", false);
    for (auto& r : raw) {
        // This overrides authored out slopes too.
        if (step) r.key.outTangent = std::numeric_limits<float>::infinity();
        curve.AddKey(r.key);
    }
    curve.preWrapMode = WrapFrom(j, "pre");
    curve.postWrapMode = WrapFrom(j, "post");
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    auto keys = nlohmann::json::array();
    // Infinite slopes turn into null when the JSON is dumped as text, and Slope reads null back as
    // infinity. The "step" flag needs no field, as it already lives in the slopes.
    for (const auto& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    j = {{"keys", keys}, {"pre", WrapName(curve.preWrapMode)}, {"post", WrapName(curve.postWrapMode)}};
}

}  // namespace Engine
