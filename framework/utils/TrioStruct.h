/*
 * Holds three values of independent types and converts them to and from a JSON object with the
 * keys Item1 to Item3. Both functions must stay in the struct's namespace for the JSON library to
 * find them.
 */
#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace Vantix::Systems {

template <typename T1, typename T2, typename T3>
struct TrioStruct {
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};

    TrioStruct() = default;
    TrioStruct(T1 item1, T2 item2, T3 item3)
        : Item1(std::move(item1)), Item2(std::move(item2)), Item3(std::move(item3)) {}
};

template <typename T1, typename T2, typename T3>
void to_json(nlohmann::json& j, const TrioStruct<T1, T2, T3>& t) {
    j = nlohmann::json{{"Item1", t.Item1}, {"Item2", t.Item2}, {"Item3", t.Item3}};
}
template <typename T1, typename T2, typename T3>
void from_json(const nlohmann::json& j, TrioStruct<T1, T2, T3>& t) {
    // A missing key throws here, with earlier items already assigned.
    j.at("Item1").get_to(t.Item1);
    j.at("Item2").get_to(t.Item2);
    j.at("Item3").get_to(t.Item3);
}

}  // namespace Vantix::Systems
