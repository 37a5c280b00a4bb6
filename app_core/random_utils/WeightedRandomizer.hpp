#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random/Random.hpp"
#include "platform/random/SystemRandom.hpp"

namespace RandomUtils {

// Items with their weights, in insertion order; the picks walk them in this order. Each item is
// expected once.
template <class T>
using WeightedItems = std::vector<std::pair<T, float>>;

// Weighted picks, a shuffle and a cycling take over items of any type.
class WeightedRandomizer {
 public:
  // One item; its chance is its weight over the total. Draws from the engine's global
  // generator. Fails with std::logic_error on an empty map.
  template <class T>
  static T RandomizeSingle(const WeightedItems<T>& weightedItems) {
    return weightedItems[PickIndex(weightedItems)].first;
  }

  // `amount` different items in the order drawn; the caller's map is left unchanged. Fails with
  // std::logic_error, before anything is drawn, when the map holds fewer entries.
  template <class T>
  static std::vector<T> RandomizeDistinct(const WeightedItems<T>& weightedItems, int32_t amount) {
    if (amount > 0 && weightedItems.size() < static_cast<size_t>(amount)) {
      throw std::logic_error("Distinct amount is bigger than dict size!");
    }
    WeightedItems<T> left = weightedItems;
    std::vector<T> result;
    for (int32_t i = 0; i < amount; ++i) {
      const size_t index = PickIndex(left);
      result.push_back(std::move(left[index].first));
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
  }

  // The items in random order: each gets a random key and they are sorted by it, equal keys
  // keeping their source order. A given generator makes the order repeatable; without one, each
  // call draws a new order (the generator is seeded from the system's entropy, so runs differ).
  // Each call is one shuffle: call again for a new order.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& items, Engine::SystemRandom* rnd = nullptr) {
    std::optional<Engine::SystemRandom> own;
    if (rnd == nullptr) rnd = &own.emplace();
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(rnd->Next(), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const auto& key : keys) shuffled.push_back(items[key.second]);
    return shuffled;
  }

  // `count` items cycling through the source: items 0, 1, ... and from the start again. None for
  // a count of 0 or less. An empty source with a count above 0 fails with std::out_of_range.
  template <class T>
  static std::vector<T> TakeRepeated(const std::vector<T>& source, int32_t count) {
    std::vector<T> taken;
    if (count <= 0) return taken;
    if (source.empty()) throw std::out_of_range("Index was out of range: the source holds no items");
    taken.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) taken.push_back(source[static_cast<size_t>(i) % source.size()]);
    return taken;
  }

 private:
  template <class T>
  static size_t PickIndex(const WeightedItems<T>& weightedItems) {
    float total = 0.0f;
    for (const auto& item : weightedItems) total += item.second;
    const float r = Engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (size_t i = 0; i < weightedItems.size(); ++i) {
      running += weightedItems[i].second;
      if (running >= r) return i;
    }
    // Rounding kept the running sum below r: the first entry.
    if (weightedItems.empty()) throw std::logic_error("Sequence contains no elements");
    return 0;
  }
};

}  // namespace RandomUtils
