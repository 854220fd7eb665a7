/*
 * Builds keyframed clips in code or from JSON and writes their values at a given time into an
 * object tree. Sampling takes two passes: the first evaluates the curves and gathers transform and
 * active values into one pose per target, and the second applies those poses. Names that are
 * neither a transform channel nor "active" go straight to a registered setter during the first
 * pass. Bindings stay unique and events stay in time order as long as they are added through the
 * clip's methods.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {

enum class Channel { Position, Scale, Euler, Active, Custom };

struct Parsed {
    Channel channel = Channel::Custom;
    int axis = 0;
};

// Accepts a prefix followed by exactly one letter from x to z, so "localPosition.y" gives Position
// with axis 1. Other names, such as "localPosition.w", fall through to Custom, where the axis is
// not used.
Parsed Parse(std::string_view property) {
    static const std::array<std::pair<std::string_view, Channel>, 3> vectors{
        {{"localPosition.", Channel::Position},
         {"localScale.", Channel::Scale},
         {"localEulerAngles.", Channel::Euler}}};
    if (property == "active") return {Channel::Active, 0};
    for (auto [prefix, channel] : vectors) {
        if (property.size() == prefix.size() + 1 && property.substr(0, prefix.size()) == prefix) {
            char a = property.back();
            if (a >= 'x' && a <= 'z') return {channel, a - 'x'};
        }
    }
    return {};
}

// All channels of one target are gathered first, so a rotation keyed on one axis keeps the others
// and each transform changes once per sample.
struct Pose {
    std::array<std::optional<float>, 3> position, scale, euler;
    std::optional<bool> active;
};

void Put(Vector3& v, const std::array<std::optional<float>, 3>& parts) {
    if (parts[0]) v.x = *parts[0];
    if (parts[1]) v.y = *parts[1];
    if (parts[2]) v.z = *parts[2];
}
bool Any(const std::array<std::optional<float>, 3>& parts) {
    return parts[0] || parts[1] || parts[2];
}

}  // namespace

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    for (auto& b : curves) {
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those with the same time, so simultaneous events keep the
    // order they were added in. The search needs the list to be sorted already.
    auto it = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(it, std::move(event));
}

float AnimationClip::Length() const {
    // A negative length means none was authored, while an authored 0 counts. Without one, the
    // latest key decides; events do not extend the clip.
    if (length_ >= 0) return length_;
    float end = 0;
    for (const auto& b : curves)
        if (!b.curve.keys().empty()) end = std::max(end, b.curve.keys().back().time);
    return end;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    std::vector<std::pair<Transform*, Pose>> poses;
    auto poseOf = [&poses](Transform* t) -> Pose& {
        for (auto& [target, pose] : poses)
            if (target == t) return pose;
        // The reference holds only until another target is added, since growth can move the poses,
        // so callers use it at once.
        return poses.emplace_back(t, Pose{}).second;
    };
    auto report = [this](const std::string& key, const std::string& line) {
        // The set belongs to the clip, so a path missing under one root is not reported again for
        // another.
        if (reported_.insert(key).second) Debug::LogWarning(line);
    };
    for (const auto& b : curves) {
        Transform* t = root.transform()->Find(b.path);
        if (!t) {
            report("path:" + b.path, Format("Animation: clip '{0}' keys '{1}', which '{2}' does not have",
                                            name, b.path, root.name));
            continue;
        }
        float v = b.curve.Evaluate(time);
        Parsed p = Parse(b.property);
        switch (p.channel) {
            case Channel::Position:
                poseOf(t).position[p.axis] = v;
                break;
            case Channel::Scale:
                poseOf(t).scale[p.axis] = v;
                break;
            case Channel::Euler:
                poseOf(t).euler[p.axis] = v;
                break;
            case Channel::Active:
                // A straight curve from 0 to 1 over one second therefore switches on at 0.5 s.
                poseOf(t).active = v >= 0.5f;
                break;
            case Channel::Custom:
                if (const auto* setter = AnimatedProperties::Find(b.property)) {
                    (*setter)(*t->gameObject(), v);
                } else {
                    report("prop:" + b.property,
                           Format("Animation: clip '{0}' keys unknown property '{1}'", name, b.property));
                }
                break;
        }
    }
    for (auto& [t, pose] : poses) {
        if (Any(pose.position)) {
            Vector3 v = t->localPosition();
            Put(v, pose.position);
            t->SetLocalPosition(v);
        }
        if (Any(pose.scale)) {
            Vector3 v = t->localScale();
            Put(v, pose.scale);
            t->SetLocalScale(v);
        }
        if (Any(pose.euler)) {
            // The current angles are read back only when an unkeyed axis has to be kept.
            Vector3 v = (pose.euler[0] && pose.euler[1] && pose.euler[2]) ? Vector3{} : t->localEulerAngles();
            Put(v, pose.euler);
            t->SetLocalEulerAngles(v);
        }
        // SetActive runs only on a change, not on every sample of a held value.
        if (pose.active && t->gameObject()->activeSelf() != *pose.active)
            t->gameObject()->SetActive(*pose.active);
    }
}

void from_json(const nlohmann::json& j, AnimationClip& clip) {
    clip = AnimationClip();
    clip.name = j.value("name", std::string());
    clip.loop = j.value("loop", false);
    if (j.contains("length")) clip.SetLength(j.at("length").get<float>());
    // Path and property sit beside the curve's own fields, so the same JSON object is also read as
    // the curve. If a pair is repeated, the last curve wins.
    for (const auto& c : j.value("curves", nlohmann::json::array()))
        clip.SetCurve(c.value("path", std::string()), c.at("property").get<std::string>(),
                      c.get<AnimationCurve>());
    for (const auto& e : j.value("events", nlohmann::json::array())) {
        clip.AddEvent({e.at("time").get<float>(), e.at("function").get<std::string>(),
                       e.value("string", std::string()), e.value("float", 0.0f), e.value("int", 0)});
    }
}

}  // namespace Engine
