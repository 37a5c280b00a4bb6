#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "battle/stats/BoundedValue.hpp"
#include "battle/stats/DerivedReadOnlyValue.hpp"
#include "battle/stats/DerivedValue.hpp"
#include "battle/stats/IValue.hpp"
#include "battle/stats/ReadOnlyValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// Value<T>: a stored observable number. Every write raises "value", even with the same number.
// Value<> (no argument) is the holder of the value factories: C++ cannot have a class and a
// class template of one name, so the holder is the empty specialisation.
template <class T = void>
class Value : public IValue<T> {
 public:
  explicit Value(T value = T{}) : value_(value) {}
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;

  T value() const override { return value_; }
  void SetValue(T value) override {
    value_ = value;
    propertyChanged_.Invoke(this, PropertyNames::Value);
  }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

 private:
  T value_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

template <>
class Value<void> {
 public:
  Value() = delete;

  // A value computed by f on every read that never raises anything.
  template <class F, class T = std::invoke_result_t<F&>>
  static std::shared_ptr<DerivedReadOnlyValue<T>> FromFunc(F f) {
    return DerivedReadOnlyValue<T>::Create(std::move(f));
  }

  // The same, handing back through callOnChange the notifier that raises "value" on it.
  template <class F, class T = std::invoke_result_t<F&>>
  static std::shared_ptr<DerivedReadOnlyValue<T>> FromFunc(F f, const std::function<void(std::function<void()>)>& callOnChange) {
    return DerivedReadOnlyValue<T>::Create(std::move(f), callOnChange);
  }

  // A value read through f and written through set, with its notifier handed back.
  template <class F, class T = std::invoke_result_t<F&>>
  static std::shared_ptr<DerivedValue<T>> FromFunc(F f, std::function<void(T)> set,
                                                   const std::function<void(std::function<void()>)>& callOnChange) {
    return DerivedValue<T>::Create(std::move(f), std::move(set), callOnChange);
  }

  // A value starting at `value`, clamped between the bounds from its first write on. Each
  // bound is a number or an observable value.
  template <class T, class Lower, class Upper>
  static std::shared_ptr<BoundedValue<T>> WithBounds(T value, Lower lowerBound, Upper upperBound) {
    return std::make_shared<BoundedValue<T>>(value, Bound<T>(std::move(lowerBound)), Bound<T>(std::move(upperBound)));
  }

 private:
  template <class T>
  static std::shared_ptr<IReadOnlyValue<T>> Bound(T number) {
    return std::make_shared<ReadOnlyValue<T>>(number);
  }
  template <class T, class V>
    requires std::is_base_of_v<IReadOnlyValue<T>, V>
  static std::shared_ptr<IReadOnlyValue<T>> Bound(std::shared_ptr<V> value) {
    return value;
  }
};

}  // namespace Mirefield::RolePlay::Attributes
