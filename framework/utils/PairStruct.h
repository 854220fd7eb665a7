#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace Vantix::Systems {

// An authored key and value (the clip list of the sound asset, the icon list of the particles).
template <typename TKey, typename TValue>
struct PairStruct {
    TKey Key{};
    TValue Value{};

    PairStruct() = default;
    PairStruct(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

template <typename TKey, typename TValue>
void to_json(nlohmann::json& j, const PairStruct<TKey, TValue>& p) {
    j = nlohmann::json{{"Key", p.Key}, {"Value", p.Value}};
}
template <typename TKey, typename TValue>
void from_json(const nlohmann::json& j, PairStruct<TKey, TValue>& p) {
    j.at("Key").get_to(p.Key);
    j.at("Value").get_to(p.Value);
}

}  // namespace Vantix::Systems
