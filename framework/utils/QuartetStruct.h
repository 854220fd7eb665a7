/*
 * Holds four values of independent types and converts them to and from a JSON object with the keys
 * Item1 to Item4. The JSON library finds both functions by argument-dependent lookup, so they must
 * stay in the struct's namespace.
 */
#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace Vantix::Systems {

template <typename T1, typename T2, typename T3, typename T4>
struct QuartetStruct {
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    T4 Item4{};

    QuartetStruct() = default;
    QuartetStruct(T1 item1, T2 item2, T3 item3, T4 item4)
        : Item1(std::move(item1)),
          Item2(std::move(item2)),
          Item3(std::move(item3)),
          Item4(std::move(item4)) {}
};

template <typename T1, typename T2, typename T3, typename T4>
void to_json(nlohmann::json& j, const QuartetStruct<T1, T2, T3, T4>& q) {
    j = nlohmann::json{{"Item1", q.Item1}, {"Item2", q.Item2}, {"Item3", q.Item3}, {"Item4", q.Item4}};
}
template <typename T1, typename T2, typename T3, typename T4>
void from_json(const nlohmann::json& j, QuartetStruct<T1, T2, T3, T4>& q) {
    // at() throws when a key is absent, leaving the items read before it already assigned.
    j.at("Item1").get_to(q.Item1);
    j.at("Item2").get_to(q.Item2);
    j.at("Item3").get_to(q.Item3);
    j.at("Item4").get_to(q.Item4);
}

}  // namespace Vantix::Systems
