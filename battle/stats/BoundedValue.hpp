#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "battle/stats/IValue.hpp"
#include "battle/stats/detail/Operators.hpp"

namespace Mirefield::RolePlay::Attributes {

// A stored number kept between two observable bounds. Every write clamps (the lower bound wins
// when the bounds cross) and raises "value"; a change of either bound clamps the stored number
// anew. The number given at creation is kept as it is until the first write or bound change.
template <class T>
class BoundedValue final : public IValue<T> {
 public:
  BoundedValue(T value, std::shared_ptr<IReadOnlyValue<T>> lowerBound, std::shared_ptr<IReadOnlyValue<T>> upperBound)
      : lowerBound_(std::move(lowerBound)), upperBound_(std::move(upperBound)), value_(value) {
    if (!lowerBound_ || !upperBound_) throw std::invalid_argument("A bounded value needs both bounds");
    lowerBound_->PropertyChanged().Add(this, &BoundedValue::OnBoundChanged);
    upperBound_->PropertyChanged().Add(this, &BoundedValue::OnBoundChanged);
  }
  ~BoundedValue() override {
    lowerBound_->PropertyChanged().Remove(this, &BoundedValue::OnBoundChanged);
    upperBound_->PropertyChanged().Remove(this, &BoundedValue::OnBoundChanged);
  }
  BoundedValue(const BoundedValue&) = delete;
  BoundedValue& operator=(const BoundedValue&) = delete;

  T value() const override { return value_; }
  void SetValue(T value) override {
    const auto& op = Detail::Operator<T>();
    T lo = lowerBound_->value();
    T hi = upperBound_->value();
    value_ = op.Max(lo, op.Min(hi, value));
    propertyChanged_.Invoke(this, PropertyNames::Value);
  }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

  const std::shared_ptr<IReadOnlyValue<T>>& lowerBound() const { return lowerBound_; }
  const std::shared_ptr<IReadOnlyValue<T>>& upperBound() const { return upperBound_; }

 private:
  void OnBoundChanged(INotifyPropertyChanged*, std::string_view) { SetValue(value_); }

  std::shared_ptr<IReadOnlyValue<T>> lowerBound_;
  std::shared_ptr<IReadOnlyValue<T>> upperBound_;
  T value_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

}  // namespace Mirefield::RolePlay::Attributes
