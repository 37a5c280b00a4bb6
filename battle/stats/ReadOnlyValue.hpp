#pragma once

#include "battle/stats/IReadOnlyValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// A number fixed at creation: the operand of modifiers made from a plain number.
template <class T>
class ReadOnlyValue final : public IReadOnlyValue<T> {
 public:
  explicit ReadOnlyValue(T value = T{}) : value_(value) {}
  ReadOnlyValue(const ReadOnlyValue&) = delete;
  ReadOnlyValue& operator=(const ReadOnlyValue&) = delete;

  T value() const override { return value_; }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }
  // Announces "value" although the number cannot change; kept for holders that want to
  // nudge their listeners.
  void NotifyChanged() { propertyChanged_.Invoke(this, PropertyNames::Value); }

 private:
  const T value_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

}  // namespace Mirefield::RolePlay::Attributes
