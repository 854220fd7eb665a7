#include "engine/prefs/PlayerPrefs.h"

#include <map>
#include <mutex>
#include <variant>

#include "engine/core/World.h"

namespace Engine {
namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
};
Store& S() {
    static Store* s = [] {
        auto* st = new Store();
        World::AddResetHook([st] {
            std::lock_guard lock(st->mutex);
            st->values.clear();
        });
        return st;
    }();
    return *s;
}
template <typename T>
T Read(std::string_view key, T def) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}
void Write(std::string_view key, Value v) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.insert_or_assign(std::string(key), std::move(v));
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int d) {
    return Read<int>(key, d);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return Read<float>(key, d);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    return Read<std::string>(key, std::string(d));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) > 0;
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}
void PlayerPrefs::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}
void PlayerPrefs::Save() {}

}  // namespace Engine
