#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

// A text-keyed bag of arguments of any type, handed to a popup or screen when it is pushed. Its
// errors name the bag ("PopupInfo", "ScreenInfo"), as the template's callers expect to read them.
// Callbacks travel as std::function (a lambda is stored as its own type and reads back only as
// that type); C strings are stored as std::string.
class InfoBag {
public:
    std::map<std::string, std::any> dict;

    // Throws std::invalid_argument when the key is already present.
    template <typename T>
    void Add(const std::string& key, T&& obj) {
        if (KeyExists(key))
            throw std::invalid_argument(bagName_ + " already contains an entry with the key: " + key);
        dict.emplace(key, Wrap(std::forward<T>(obj)));
    }
    // Throws std::out_of_range when the key is missing.
    template <typename T>
    void Replace(const std::string& key, T&& obj) {
        auto it = dict.find(key);
        if (it == dict.end())
            throw std::out_of_range(bagName_ + " does not contain an entry with the key: " + key);
        it->second = Wrap(std::forward<T>(obj));
    }
    bool KeyExists(const std::string& key) const { return dict.count(key) > 0; }

    // A stored none reads as T's default; a value of another type throws std::bad_any_cast; a
    // missing key throws std::out_of_range when asserted, else gives T's default.
    template <typename T>
    T Get(const std::string& key, bool assert = true) const {
        auto it = dict.find(key);
        if (it == dict.end()) {
            if (assert) throw std::out_of_range(bagName_ + " does not contain an entry for key: " + key);
            return T{};
        }
        if (!it->second.has_value() || it->second.type() == typeid(std::nullptr_t)) return T{};
        return std::any_cast<T>(it->second);
    }
    template <typename T>
    T TryGet(const std::string& key) const {
        return Get<T>(key, false);
    }

protected:
    explicit InfoBag(std::string bagName) : bagName_(std::move(bagName)) {}

private:
    template <typename T>
    static std::any Wrap(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return std::any(std::string(value));
        else
            return std::any(std::forward<T>(value));
    }
    std::string bagName_;
};
