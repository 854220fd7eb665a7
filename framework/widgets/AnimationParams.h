/*
 * Everything here is static: one map from name to hash serves the whole program, and the calls
 * below reach it through the private Hash. Registering is optional, since an unseen name is hashed
 * and stored on first use.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Vantix {

// Animator calls by name through a cache of the names' hashes. Every call without an animator
// does nothing (getters give 0 or false).
class AnimationParams {
public:
    // Hands out the live map, not a copy, so a caller's edits change the numbers that later calls
    // pass to an animator.
    static std::map<std::string, int>& hashTable();

    static void Register(const std::vector<std::string>& stateNames);
    static void Unregister(const std::vector<std::string>& stateNames);
    static void Clear();

    static void Play(Engine::Animator* animator, const std::string& stateName, int layer,
                     float normalizedTime);
    static float GetFloat(Engine::Animator* animator, const std::string& stateName);
    static void SetFloat(Engine::Animator* animator, const std::string& stateName, float value);
    static bool GetBool(Engine::Animator* animator, const std::string& stateName);
    static void SetBool(Engine::Animator* animator, const std::string& stateName, bool value);
    static int GetInteger(Engine::Animator* animator, const std::string& stateName);
    static void SetInteger(Engine::Animator* animator, const std::string& stateName, int value);
    static void SetTrigger(Engine::Animator* animator, const std::string& stateName);
    static void ResetTrigger(Engine::Animator* animator, const std::string& stateName);
    // Walks the animator's own parameter list, so it needs no names from the caller.
    static void ResetAllTrigger(Engine::Animator* animator);

private:
    static int Hash(const std::string& name);
};

}  // namespace Vantix
