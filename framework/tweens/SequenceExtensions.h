/*
 * Small templates over maps, vectors and ranges that return elements by value. The random picks
 * copy the range into a vector, then draw an index into it from the shared random source, so
 * results depend on the order of draws. RandomPicks keeps its own copy of the sequence, and each
 * begin starts an iterator with a separate pool that shrinks as elements are taken.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/utils/RandomSource.h"

// Dictionary and list shorthands and random picks. Random picks use Vantix::RandomSource.
class SequenceExtensions {
public:
    template <typename Map, typename K, typename V>
    static void AddOrUpdate(Map& dict, const K& key, V&& val) {
        dict.insert_or_assign(key, std::forward<V>(val));
    }

    template <typename Map, typename K>
    static typename Map::mapped_type GetOrDefault(const Map& dict, const K& key) {
        // Looking up with find leaves the map unchanged when the key is missing; the default is
        // value-initialised, so a number gives 0.
        auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }

    template <typename Range, typename F>
    static void ForEach(const Range& enumerable, const F& action) {
        for (const auto& element : enumerable) {
            // A callable that can be tested as a bool, such as std::function, is skipped when
            // empty, where calling it would throw. A capturing lambda has no such conversion and
            // compiles without the test.
            if constexpr (std::is_constructible_v<bool, const F&>) {
                if (!action) continue;
            }
            action(element);
        }
    }

    // The element, removed; an index outside [0, count) gives the default and changes nothing.
    template <typename T>
    static T GetAndRemove(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) return T{};
        // Moved out before the erase, which shifts the later elements down over this slot.
        T item = std::move(list[index]);
        list.erase(list.begin() + index);
        return item;
    }
    // The index form on the item's first index (lists of int take the index form, as the game's).
    template <typename T>
    requires(!std::is_same_v<T, int>) static T GetAndRemove(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        return it == list.end() ? T{} : GetAndRemove(list, static_cast<int>(it - list.begin()));
    }

    // A uniformly chosen element; the sequence must not be empty.
    template <typename Range>
    static auto GetRandom(const Range& enumerable) {
        // The typed null selects the index overload; a literal 0 would select the count overload.
        return GetRandom(enumerable, static_cast<int*>(nullptr));
    }
    // The same, also telling the chosen index.
    template <typename Range>
    static auto GetRandom(const Range& enumerable, int* index) {
        auto list = ToList(enumerable);
        if (list.empty()) throw std::out_of_range("GetRandom: the sequence is empty");
        // The upper bound has to be exclusive for list[k] to stay inside: three elements ask for
        // (0, 3) and need 0 to 2.
        int k = Vantix::RandomSource::Range(0, static_cast<int>(list.size()));
        if (index) *index = k;
        return list[k];
    }

    // `count` distinct elements, drawn lazily; each enumeration starts over with a fresh copy
    // and throws std::logic_error when the sequence is shorter than count.
    template <typename T>
    class RandomPicks {
    public:
        RandomPicks(std::vector<T> source, int count) : source_(std::move(source)), count_(count) {}

        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(std::vector<T> pool, int left) : pool_(std::move(pool)), left_(left) { Pick(); }
            const T& operator*() const { return pool_[k_]; }
            iterator& operator++() {
                // The visited element leaves the pool before the next draw, so no position comes
                // up twice, though equal values can. Two picks from four elements draw from 4,
                // then from 3, and then end.
                pool_.erase(pool_.begin() + k_);
                --left_;
                Pick();
                return *this;
            }
            void operator++(int) { ++*this; }
            // A count of zero or below also ends at once, giving an empty sequence.
            bool operator==(std::default_sentinel_t) const { return left_ <= 0; }

        private:
            void Pick() {
                // Nothing is drawn once the picks are used up, since the pool may be empty by
                // then.
                if (left_ > 0) k_ = Vantix::RandomSource::Range(0, static_cast<int>(pool_.size()));
            }
            std::vector<T> pool_;
            int left_ = 0;
            int k_ = 0;
        };

        iterator begin() const {
            if (static_cast<int>(source_.size()) < count_)
                throw std::logic_error("GetRandom: the sequence holds fewer elements than asked for");
            return iterator(source_, count_);
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        std::vector<T> source_;
        int count_;
    };

    template <typename Range>
    static auto GetRandom(const Range& enumerable, int count) {
        using T = std::decay_t<decltype(*std::begin(enumerable))>;
        return RandomPicks<T>(ToList(enumerable), count);
    }

    template <typename Range>
    static auto GetRandomOrDefault(const Range& enumerable) {
        using T = std::decay_t<decltype(*std::begin(enumerable))>;
        if (std::begin(enumerable) == std::end(enumerable)) return T{};
        return GetRandom(enumerable);
    }

    // Weights 1, factor, factor^2, ... along the sequence; the sequence must not be empty.
    template <typename Range>
    static auto GetRandomWithReduceFactor(const Range& enumerable, float factor) {
        auto list = ToList(enumerable);
        if (list.empty()) throw std::out_of_range("GetRandomWithReduceFactor: the sequence is empty");
        std::vector<float> weights;
        float w = 1.0f, sum = 0.0f;
        for (size_t i = 0; i < list.size(); ++i) {
            weights.push_back(w);
            sum += w;
            w *= factor;
        }
        // With three elements and a factor of 0.5 the weights are 1, 0.5 and 0.25, and the sum is
        // 1.75. A draw of 1.2 goes to 0.2, then to -0.3, so the second element is chosen.
        float r = Vantix::RandomSource::Range(0.0f, sum);
        for (size_t i = 0; i < list.size(); ++i) {
            r -= weights[i];
            if (r <= 0) return list[i];
        }
        // Catches an r still above 0 after every weight, which float rounding can leave, with a
        // uniform pick.
        return list[Vantix::RandomSource::Range(0, static_cast<int>(list.size()))];
    }

private:
    template <typename Range>
    static auto ToList(const Range& enumerable) {
        using T = std::decay_t<decltype(*std::begin(enumerable))>;
        return std::vector<T>(std::begin(enumerable), std::end(enumerable));
    }
};
