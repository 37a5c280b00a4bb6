#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "battle/stats/IReadOnlyValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// A number computed by a function on every read. It cannot see its sources change: whoever
// holds its notifier (handed out at creation) tells it, and it then raises "value".
template <class T>
class DerivedReadOnlyValue final : public IReadOnlyValue<T> {
 public:
  using Func = std::function<T()>;
  using Notifier = std::function<void()>;
  using CallOnChange = std::function<void(Notifier)>;

  // The notifier is handed to callOnChange (when given); it does nothing once the value is gone.
  static std::shared_ptr<DerivedReadOnlyValue> Create(Func func, const CallOnChange& callOnChange = {}) {
    std::shared_ptr<DerivedReadOnlyValue> value(new DerivedReadOnlyValue(std::move(func)));
    if (callOnChange) {
      std::weak_ptr<DerivedReadOnlyValue> weak = value;
      callOnChange([weak] {
        if (auto self = weak.lock()) self->propertyChanged_.Invoke(self.get(), PropertyNames::Value);
      });
    }
    return value;
  }

  DerivedReadOnlyValue(const DerivedReadOnlyValue&) = delete;
  DerivedReadOnlyValue& operator=(const DerivedReadOnlyValue&) = delete;

  T value() const override { return func_(); }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

 private:
  explicit DerivedReadOnlyValue(Func func) : func_(std::move(func)) {}

  Func func_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

}  // namespace Mirefield::RolePlay::Attributes
