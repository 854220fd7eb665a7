/*
 * Builds the state-machine description that animators share, either call by call from code or in
 * one pass from JSON. The JSON reader resets its target, then fills parameters, layers and states
 * in that order, adding parameters and layers through the same methods that code uses. A missing
 * required key or an unknown type or mode ends in an exception, which leaves the target partly
 * filled. The Add methods return references into vectors, so such a reference holds only until the
 * next addition to the same vector.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"

namespace Engine {

const AnimatorState* AnimatorLayer::FindState(int nameHash) const {
    int i = IndexOf(nameHash);
    return i < 0 ? nullptr : &states[i];
}

// Hashes the state names afresh on each call, so the cost grows with the number of states. The
// first match wins, and -1 stands for none, which FindState turns into null.
int AnimatorLayer::IndexOf(int nameHash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (Animator::StringToHash(states[i].name) == nameHash) return static_cast<int>(i);
    return -1;
}

// A parameter whose hash is already present is overwritten in place: it keeps its index, but its
// defaults go back to zero and false.
AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
    int hash = Animator::StringToHash(name);
    for (auto& p : parameters)
        if (p.nameHash == hash) return p = AnimatorParameter{std::move(name), hash, type};
    parameters.push_back({std::move(name), hash, type});
    return parameters.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string name) {
    layers.push_back({});
    layers.back().name = std::move(name);
    return layers.back();
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
    // Only a controller without layers gets one made here. at() then throws std::out_of_range for
    // an index that has no layer, negative ones included.
    if (layers.empty()) AddLayer("Base Layer");
    auto& states = layers.at(layer).states;
    states.push_back({});
    states.back().name = std::move(name);
    states.back().clip = std::move(clip);
    return states.back();
}

AnimatorState* AnimatorController::FindState(std::string_view name, int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    for (auto& s : layers[layer].states)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
AnimatorParameterType TypeFrom(const std::string& s) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    throw std::runtime_error("unknown parameter type '" + s + "'");
}

ConditionMode ModeFrom(const std::string& s) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"if", ConditionMode::If},           {"ifnot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notequal", ConditionMode::NotEqual}};
    for (auto [name, mode] : modes)
        if (s == name) return mode;
    throw std::runtime_error("unknown condition '" + s + "'");
}

AnimatorTransition TransitionFrom(const nlohmann::json& j) {
    AnimatorTransition t;
    t.destination = j.at("to").get<std::string>();
    for (const auto& c : j.value("conditions", nlohmann::json::array())) {
        // The threshold may be left out: ["Open", "if"] gets 0, while ["Speed", "greater", 0.5]
        // keeps 0.5.
        if (c.size() < 2) throw std::runtime_error("a condition is [parameter, mode, threshold]");
        t.conditions.push_back({c[0].get<std::string>(), ModeFrom(c[1].get<std::string>()),
                                c.size() > 2 ? c[2].get<float>() : 0.0f});
    }
    // The mere presence of the key turns the exit time on, so an exitTime of 0 still counts as
    // one.
    if (j.contains("exitTime")) {
        t.hasExitTime = true;
        t.exitTime = j.at("exitTime").get<float>();
    }
    t.offset = j.value("offset", 0.0f);
    return t;
}
}  // namespace

void from_json(const nlohmann::json& j, AnimatorController& c) {
    c = AnimatorController();
    c.name = j.value("name", std::string());
    for (const auto& p : j.value("parameters", nlohmann::json::array())) {
        auto& param =
            c.AddParameter(p.at("name").get<std::string>(), TypeFrom(p.at("type").get<std::string>()));
        if (p.contains("default")) {
            const auto& d = p.at("default");
            // All three defaults derive from one float, whatever the parameter's type: true gives
            // 1.0, 1 and true, and 2.7 gives 2.7, 2 and true.
            param.defaultFloat = d.is_boolean() ? static_cast<float>(d.get<bool>()) : d.get<float>();
            param.defaultInt = static_cast<int>(param.defaultFloat);
            param.defaultBool = param.defaultFloat != 0;
        }
    }
    for (const auto& l : j.at("layers")) {
        auto& layer = c.AddLayer(l.value("name", std::string("Base Layer")));
        layer.defaultState = l.value("default", std::string());
        for (const auto& s : l.at("states")) {
            AnimatorState state;
            state.name = s.at("name").get<std::string>();
            if (s.contains("clip")) {
                const auto& clip = s.at("clip");
                if (clip.is_string()) {
                    state.clip = Resources::LoadAsset<AnimationClip>(clip.get<std::string>());
                    // Failing here keeps a mistyped path from yielding a state that silently runs
                    // on its length alone.
                    if (!state.clip) throw std::runtime_error("no clip at '" + clip.get<std::string>() + "'");
                } else {
                    state.clip = std::make_shared<AnimationClip>(clip.get<AnimationClip>());
                }
            }
            // AnimatorState reads length and loop only when it has no clip; speed is stored either
            // way.
            state.length = s.value("length", 1.0f);
            state.loop = s.value("loop", false);
            state.speed = s.value("speed", 1.0f);
            for (const auto& t : s.value("transitions", nlohmann::json::array()))
                state.transitions.push_back(TransitionFrom(t));
            layer.states.push_back(std::move(state));
        }
        for (const auto& t : l.value("any", nlohmann::json::array()))
            layer.anyStateTransitions.push_back(TransitionFrom(t));
    }
}

}  // namespace Engine
