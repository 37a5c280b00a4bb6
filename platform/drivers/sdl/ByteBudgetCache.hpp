#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <tuple>
#include <utility>

namespace Engine {

// What the back-end keeps of what it made (textures, fonts, layouts), held to a budget: each
// entry has a cost in bytes; once the total is over the budget, Trim drops the least recently
// used entries (the one used last is always kept, however large). Release is called with each
// value that goes. Looking an entry up marks it used. Keys are kept in an ordered map, so a
// key type with a transparent comparison can be looked up without building a key.
template <class Key, class Value, class Compare = std::less<>>
class ByteBudgetCache {
 public:
  using Release = std::function<void(Value&)>;

  explicit ByteBudgetCache(size_t budgetBytes, Release release = {})
      : budget_(budgetBytes), release_(std::move(release)) {}
  ~ByteBudgetCache() { Clear(); }
  ByteBudgetCache(const ByteBudgetCache&) = delete;
  ByteBudgetCache& operator=(const ByteBudgetCache&) = delete;

  // The entry's value, now the most recently used; null when there is none.
  template <class Probe>
  Value* Find(const Probe& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second.use);
    return &found->second.value;
  }

  // Adds (or replaces) an entry as the most recently used. Nothing is dropped here: the
  // caller trims once it no longer holds values it took from the cache.
  Value& Insert(Key key, Value value, size_t bytes) {
    auto found = entries_.find(key);
    if (found != entries_.end()) Erase(found);
    auto at = entries_.emplace(std::move(key), Entry{std::move(value), bytes, {}}).first;
    order_.push_front(&at->first);
    at->second.use = order_.begin();
    bytes_ += bytes;
    return at->second.value;
  }

  // Drops least recently used entries until the total, with `roomFor` bytes about to be added,
  // is within the budget, or one is left. Making room before a large value is made keeps the
  // kept ones and the new one from ever passing the budget together.
  void Trim(size_t roomFor = 0) {
    while (bytes_ + roomFor > budget_ && order_.size() > 1) Erase(entries_.find(*order_.back()));
  }

  void Clear() {
    while (!order_.empty()) Erase(entries_.find(*order_.back()));
  }

  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }
  size_t budget() const { return budget_; }
  // A new budget, kept from the next Trim on.
  void SetBudget(size_t budgetBytes) { budget_ = budgetBytes; }
  // Whether an entry is held, without marking it used.
  template <class Probe>
  bool Contains(const Probe& key) const {
    return entries_.find(key) != entries_.end();
  }

 private:
  // Most recently used first; the keys live in the map, whose nodes do not move.
  using Order = std::list<const Key*>;
  struct Entry {
    Value value;
    size_t bytes = 0;
    typename Order::iterator use;
  };
  using Map = std::map<Key, Entry, Compare>;

  void Erase(typename Map::iterator at) {
    if (release_) release_(at->second.value);
    bytes_ -= at->second.bytes;
    order_.erase(at->second.use);
    entries_.erase(at);
  }

  size_t budget_;
  Release release_;
  size_t bytes_ = 0;
  Map entries_;
  Order order_;
};

// Orders tuple keys by their `Probe` form (strings as views), so a cache keyed by tuples of
// strings is looked up with a tuple of views, copying no string.
template <class Probe>
struct ProbeOrder {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return AsProbe(a) < AsProbe(b);
  }
  template <class Tuple>
  static Probe AsProbe(const Tuple& key) {
    return std::apply([](const auto&... parts) { return Probe(parts...); }, key);
  }
};

}  // namespace Engine
