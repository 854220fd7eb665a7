/*
 * Forwards each call to the engine's static preference store and keeps no state of its own; truth
 * values are the one conversion made here.
 */
#include "framework/data/PrefManager.h"

#include "engine/prefs/PlayerPrefs.h"

void PrefManager::SetInt(std::string_view key, int val) {
    Engine::PlayerPrefs::SetInt(key, val);
}
int PrefManager::GetInt(std::string_view key, int defVal) {
    return Engine::PlayerPrefs::GetInt(key, defVal);
}
void PrefManager::SetString(std::string_view key, std::string_view val) {
    Engine::PlayerPrefs::SetString(key, val);
}
std::string PrefManager::GetString(std::string_view key, std::string_view def) {
    return Engine::PlayerPrefs::GetString(key, def);
}
void PrefManager::Clear() {
    Engine::PlayerPrefs::DeleteAll();
}
bool PrefManager::HasKey(std::string_view key) {
    return Engine::PlayerPrefs::HasKey(key);
}
// The default goes through the same 1 or 0 encoding as stored values. A stored 2 reads as false
// even when the default is true.
bool PrefManager::GetBool(std::string_view key, bool def) {
    return GetInt(key, def ? 1 : 0) == 1;
}
void PrefManager::SetBool(std::string_view key, bool val) {
    SetInt(key, val ? 1 : 0);
}
