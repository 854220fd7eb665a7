/*
 * By-name calls turn the name into an integer through Hash and pass that to the animator. Hash
 * looks in one process-wide map and fills it on a miss, so Register merely does that work ahead of
 * time. Unregister and Clear drop entries, which the next use computes again, so no order of calls
 * is required. The map has no lock, so use from several threads needs outside synchronisation.
 */
#include "framework/widgets/AnimationParams.h"

#include "engine/anim/Animator.h"

namespace Vantix {

std::map<std::string, int>& AnimationParams::hashTable() {
    // Built on the first call, so static initialisers elsewhere can already use it.
    static std::map<std::string, int> table;
    return table;
}

int AnimationParams::Hash(const std::string& name) {
    auto& table = hashTable();
    auto it = table.find(name);
    // On a miss the hash is computed once and stored; emplace returns an iterator and a flag, and
    // .first is the new entry.
    if (it == table.end()) it = table.emplace(name, Engine::Animator::StringToHash(name)).first;
    return it->second;
}

void AnimationParams::Register(const std::vector<std::string>& stateNames) {
    // Empty names are skipped, and a duplicate just finds its existing entry.
    for (const std::string& name : stateNames)
        if (!name.empty()) Hash(name);
}

void AnimationParams::Unregister(const std::vector<std::string>& stateNames) {
    for (const std::string& name : stateNames) hashTable().erase(name);
}

void AnimationParams::Clear() {
    hashTable().clear();
}

void AnimationParams::Play(Engine::Animator* animator, const std::string& stateName, int layer,
                           float normalizedTime) {
    if (animator) animator->Play(Hash(stateName), layer, normalizedTime);
}

float AnimationParams::GetFloat(Engine::Animator* animator, const std::string& stateName) {
    // A result of 0 can also be the parameter's real value, so it does not tell the caller that
    // the animator is missing.
    return animator ? animator->GetFloat(Hash(stateName)) : 0.0f;
}

void AnimationParams::SetFloat(Engine::Animator* animator, const std::string& stateName, float value) {
    if (animator) animator->SetFloat(Hash(stateName), value);
}

bool AnimationParams::GetBool(Engine::Animator* animator, const std::string& stateName) {
    return animator ? animator->GetBool(Hash(stateName)) : false;
}

void AnimationParams::SetBool(Engine::Animator* animator, const std::string& stateName, bool value) {
    if (animator) animator->SetBool(Hash(stateName), value);
}

int AnimationParams::GetInteger(Engine::Animator* animator, const std::string& stateName) {
    return animator ? animator->GetInteger(Hash(stateName)) : 0;
}

void AnimationParams::SetInteger(Engine::Animator* animator, const std::string& stateName, int value) {
    if (animator) animator->SetInteger(Hash(stateName), value);
}

void AnimationParams::SetTrigger(Engine::Animator* animator, const std::string& stateName) {
    if (animator) animator->SetTrigger(Hash(stateName));
}

void AnimationParams::ResetTrigger(Engine::Animator* animator, const std::string& stateName) {
    if (animator) animator->ResetTrigger(Hash(stateName));
}

void AnimationParams::ResetAllTrigger(Engine::Animator* animator) {
    if (!animator) return;
    // Each trigger's name goes through Hash, so this also adds names to the map that were never
    // registered.
    for (const Engine::AnimatorParameter& p : animator->parameters())
        if (p.type == Engine::AnimatorParameterType::Trigger) animator->ResetTrigger(Hash(p.name));
}

}  // namespace Vantix
