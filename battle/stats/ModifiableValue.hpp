#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/stats/IModifiableValue.hpp"
#include "battle/stats/IModifier.hpp"
#include "battle/stats/IPriorityCollection.hpp"
#include "battle/stats/IReadOnlyValue.hpp"
#include "battle/stats/IValue.hpp"
#include "battle/stats/Value.hpp"

namespace Mirefield::RolePlay::Attributes {

// ModifiableValue<S, T>: a number folded, on every read, from its initial value object S through
// its enabled modifiers in ascending priority and, within one priority, in the order they were
// added. ModifiableValue<T> is the one over an IValue<T>, whose base number a holder rewrites.
// ModifiableValue<> holds the FromValue factories. (One variadic template: C++ cannot overload a
// template name by arity.)
//
// Its notifications follow its inputs, not its result: any notification of the initial value
// raises "initial", and adding, removing, clearing or any notification of a held modifier raises
// "modifiers", even when the folded number stays the same.
template <class... Args>
class ModifiableValue;

namespace Detail {
template <class S, class T>
using ModifiableValueInterface =
    std::conditional_t<std::is_same_v<S, IValue<T>>, IModifiableValue<T>, IModifiableValue<S, T>>;
}  // namespace Detail

template <class S, class T>
class ModifiableValue<S, T> : public Detail::ModifiableValueInterface<S, T> {
 public:
  using ModifierPtr = std::shared_ptr<IModifier<T>>;

  // The modifier list of one value. Keys (priority, insertion number) are unique and ordered
  // by priority, then insertion; insertion numbers only grow, even across Clear.
  class ModifiersSortedList final : public IPriorityCollection<IModifier<T>> {
   public:
    struct Key {
      int32_t priority = 0;
      int64_t insertion = 0;
    };

    // Orders keys by priority, then by insertion number.
    static int Compare(const Key& x, const Key& y) {
      if (x.priority != y.priority) return x.priority < y.priority ? -1 : 1;
      if (x.insertion != y.insertion) return x.insertion < y.insertion ? -1 : 1;
      return 0;
    }

    explicit ModifiersSortedList(ModifiableValue& parent) : parent_(parent) {}
    ModifiersSortedList(const ModifiersSortedList&) = delete;
    ModifiersSortedList& operator=(const ModifiersSortedList&) = delete;

    void Add(int32_t priority, ModifierPtr modifier) override {
      if (!modifier) throw std::invalid_argument("Cannot add a missing modifier");
      parent_.CheckNotFolding();
      // Listen to the modifier once, however often it is added.
      modifier->PropertyChanged().Remove(&parent_, &ModifiableValue::OnModifierChanged);
      modifier->PropertyChanged().Add(&parent_, &ModifiableValue::OnModifierChanged);
      Key key{priority, ++addCount_};
      // The new insertion number is the largest, so the entry goes after every entry of the
      // same or a lower priority.
      auto at = std::upper_bound(keys_.begin(), keys_.end(), priority,
                                 [](int32_t p, const Key& k) { return p < k.priority; });
      auto index = at - keys_.begin();
      keys_.insert(at, key);
      modifiers_.insert(modifiers_.begin() + index, std::move(modifier));
      parent_.RaiseModifiersChanged();
    }

    void Add(ModifierPtr modifier) override { Add(0, std::move(modifier)); }

    void Clear() override {
      parent_.CheckNotFolding();
      for (auto& modifier : modifiers_) {
        modifier->PropertyChanged().Remove(&parent_, &ModifiableValue::OnModifierChanged);
      }
      keys_.clear();
      modifiers_.clear();
      parent_.RaiseModifiersChanged();
    }

    bool Contains(const IModifier<T>* modifier) const override { return IndexOf(modifier) >= 0; }

    void CopyTo(std::span<ModifierPtr> array, int arrayIndex) const override {
      if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > array.size() ||
          array.size() - static_cast<size_t>(arrayIndex) < modifiers_.size()) {
        throw std::out_of_range("The modifiers do not fit in the array from that index");
      }
      std::copy(modifiers_.begin(), modifiers_.end(), array.begin() + arrayIndex);
    }

    bool Remove(const IModifier<T>* modifier) override {
      auto index = IndexOf(modifier);
      if (index < 0) return false;
      parent_.CheckNotFolding();
      // Keep the modifier alive until the owner has announced its removal.
      ModifierPtr removed = modifiers_[static_cast<size_t>(index)];
      removed->PropertyChanged().Remove(&parent_, &ModifiableValue::OnModifierChanged);
      keys_.erase(keys_.begin() + index);
      modifiers_.erase(modifiers_.begin() + index);
      parent_.RaiseModifiersChanged();
      return true;
    }

    using IPriorityCollection<IModifier<T>>::Contains;
    using IPriorityCollection<IModifier<T>>::Remove;

    int Count() const override { return static_cast<int>(modifiers_.size()); }
    bool IsReadOnly() const override { return false; }
    std::span<const ModifierPtr> Items() const override { return modifiers_; }
    // The keys, in the same order as Items.
    std::span<const Key> Keys() const { return keys_; }

   private:
    friend class ModifiableValue;

    std::ptrdiff_t IndexOf(const IModifier<T>* modifier) const {
      for (size_t i = 0; i < modifiers_.size(); ++i) {
        if (modifiers_[i].get() == modifier) return static_cast<std::ptrdiff_t>(i);
      }
      return -1;
    }

    ModifiableValue& parent_;
    // Parallel arrays in key order: the fold walks the modifiers without touching the keys.
    std::vector<Key> keys_;
    std::vector<ModifierPtr> modifiers_;
    int64_t addCount_ = 0;
  };

  explicit ModifiableValue(std::shared_ptr<S> initial) : modifiers_(*this), initial_(std::move(initial)) {
    if (!initial_) throw std::invalid_argument("A modifiable value needs an initial value");
    initial_->PropertyChanged().Add(this, &ModifiableValue::OnInitialChanged);
  }

  ~ModifiableValue() override {
    initial_->PropertyChanged().Remove(this, &ModifiableValue::OnInitialChanged);
    for (auto& modifier : modifiers_.modifiers_) {
      modifier->PropertyChanged().Remove(this, &ModifiableValue::OnModifierChanged);
    }
  }

  ModifiableValue(const ModifiableValue&) = delete;
  ModifiableValue& operator=(const ModifiableValue&) = delete;

  // Folded afresh on every read; nothing is cached. A modifier that reads this same value while
  // it is being folded, or changes its list, gets std::logic_error instead of endless recursion
  // or a walk over a changed list.
  T value() const override {
    FoldGuard guard(*this);
    T running = initial_->value();
    for (const auto& modifier : modifiers_.modifiers_) {
      if (modifier->enabled()) running = modifier->Modify(running);
    }
    return running;
  }

  const std::shared_ptr<S>& initial() const override { return initial_; }
  ModifiersSortedList& modifiers() override { return modifiers_; }
  const ModifiersSortedList& modifiers() const { return modifiers_; }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

  std::string ToString() const override { return Detail::ValueText(value()); }

  // With showModifiers, a debug text of the whole fold: ` "base" 10 +5 *2 -> 30`.
  std::string ToString(bool showModifiers) const {
    if (!showModifiers) return ToString();
    std::string text = " \"base\" " + initial_->ToString() + " ";
    for (const auto& modifier : modifiers_.modifiers_) text += modifier->ToString() + " ";
    return text + "-> " + Detail::ValueText(value());
  }

 private:
  class FoldGuard {
   public:
    explicit FoldGuard(const ModifiableValue& owner) : owner_(owner) {
      if (owner_.folding_) {
        throw std::logic_error("A modifiable value was read while it was being computed: a modifier depends on it");
      }
      owner_.folding_ = true;
    }
    ~FoldGuard() { owner_.folding_ = false; }
    FoldGuard(const FoldGuard&) = delete;
    FoldGuard& operator=(const FoldGuard&) = delete;

   private:
    const ModifiableValue& owner_;
  };

  void CheckNotFolding() const {
    if (folding_) throw std::logic_error("A modifier list cannot change while its value is being computed");
  }
  void RaiseModifiersChanged() { propertyChanged_.Invoke(this, PropertyNames::Modifiers); }
  void OnInitialChanged(INotifyPropertyChanged*, std::string_view) {
    propertyChanged_.Invoke(this, PropertyNames::Initial);
  }
  void OnModifierChanged(INotifyPropertyChanged*, std::string_view) { RaiseModifiersChanged(); }

  ModifiersSortedList modifiers_;
  std::shared_ptr<S> initial_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
  mutable bool folding_ = false;
};

template <class T>
class ModifiableValue<T> : public ModifiableValue<IValue<T>, T> {
 public:
  explicit ModifiableValue(std::shared_ptr<IValue<T>> initial) : ModifiableValue<IValue<T>, T>(std::move(initial)) {}
  // Over a new Value<T> holding the number (T's zero by default).
  explicit ModifiableValue(T initial = T{}) : ModifiableValue<IValue<T>, T>(std::make_shared<Value<T>>(initial)) {}
};

template <>
class ModifiableValue<> {
 public:
  ModifiableValue() = delete;

  // Over a new Value<T> holding the number.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ModifiableValue<T>> FromValue(T value) {
    return std::make_shared<ModifiableValue<T>>(value);
  }

  // Over the given value itself: a writable one gives ModifiableValue<IValue<T>, T>, a read-only
  // one ModifiableValue<IReadOnlyValue<T>, T>.
  template <class V, class T = typename V::ValueType>
    requires std::is_base_of_v<IReadOnlyValue<T>, V>
  static auto FromValue(std::shared_ptr<V> value) {
    using Initial = std::conditional_t<std::is_base_of_v<IValue<T>, V>, IValue<T>, IReadOnlyValue<T>>;
    return std::make_shared<ModifiableValue<Initial, T>>(std::shared_ptr<Initial>(std::move(value)));
  }
};

}  // namespace Mirefield::RolePlay::Attributes
