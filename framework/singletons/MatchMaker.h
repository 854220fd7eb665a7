/*
 * Keeps one static list of key and value pairs for each combination of key and value types, shared
 * by all code that uses that combination. The list starts out null and is made by Assign or the
 * first Add; lookups compare keys one by one with ==. Clear empties it but keeps it, while Delete
 * returns it to null, a difference that Keys, Values and DictionaryIsNull report.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantix::GlobalHandle {

// A lazily made static dictionary per pair of types, in insertion order.
template <typename TKey, typename TValue>
class MatchMaker {
public:
    static void Assign() {
        if (!matchBooks) matchBooks = std::make_unique<Book>();
    }

    static void Add(const TKey& key, TValue value) {
        if constexpr (std::is_pointer_v<TKey>) {
            // A null pointer key is dropped before Assign, so such a call doesn't create the list
            // either.
            if (key == nullptr) return;
        }
        Assign();
        if (auto* item = FindItem(key)) {
            // An existing key keeps its position and only its value changes, so Keys and Values
            // stay in step.
            item->second = std::move(value);
        } else {
            matchBooks->emplace_back(key, std::move(value));
        }
    }

    static void Remove(const TKey& key) {
        if (!matchBooks) return;
        auto it = std::find_if(matchBooks->begin(), matchBooks->end(),
                               [&](const auto& p) { return p.first == key; });
        if (it != matchBooks->end()) matchBooks->erase(it);
    }

    static std::optional<TValue> GetValue(const TKey& key) {
        // The caller gets a copy; changing it doesn't touch the stored value.
        if (auto* item = FindItem(key)) return item->second;
        return std::nullopt;
    }

    static void Clear() {
        if (matchBooks) matchBooks->clear();
    }
    static void Delete() { matchBooks.reset(); }

    static int Count() { return matchBooks ? static_cast<int>(matchBooks->size()) : 0; }
    static std::optional<std::vector<TKey>> Keys() {
        if (!matchBooks) return std::nullopt;
        std::vector<TKey> out;
        for (const auto& p : *matchBooks) out.push_back(p.first);
        return out;
    }
    static std::optional<std::vector<TValue>> Values() {
        if (!matchBooks) return std::nullopt;
        std::vector<TValue> out;
        for (const auto& p : *matchBooks) out.push_back(p.second);
        return out;
    }
    static bool DictionaryIsNull() { return !matchBooks; }

private:
    using Book = std::vector<std::pair<TKey, TValue>>;
    // The pointer goes straight into the vector, so it must not be kept across an Add or Remove,
    // which can move the pairs.
    static std::pair<TKey, TValue>* FindItem(const TKey& key) {
        if (!matchBooks) return nullptr;
        auto it = std::find_if(matchBooks->begin(), matchBooks->end(),
                               [&](const auto& p) { return p.first == key; });
        return it == matchBooks->end() ? nullptr : &*it;
    }
    static inline std::unique_ptr<Book> matchBooks;
};

}  // namespace Vantix::GlobalHandle
