/*
 * Presents a getter and a setter as one observable value that stores no number itself. Reads and
 * writes go straight to the two functions, while the class announces a change only through the
 * notifier that Create passes to callOnChange.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "battle/stats/IValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// A number read through `get` and written through `set`. Writing raises nothing by itself;
// the holder of the notifier handed out at creation announces changes.
template <class T>
class DerivedValue final : public IValue<T> {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Notifier = std::function<void()>;
  using CallOnChange = std::function<void(Notifier)>;

  static std::shared_ptr<DerivedValue> Create(Getter get, Setter set, const CallOnChange& callOnChange = {}) {
    // The private constructor is out of reach for std::make_shared, hence the plain new.
    std::shared_ptr<DerivedValue> value(new DerivedValue(std::move(get), std::move(set)));
    if (callOnChange) {
      // The notifier holds the value weakly: a source that stores it does not keep the value
      // alive, and after the value's destruction lock() gives null and the call does nothing.
      std::weak_ptr<DerivedValue> weak = value;
      callOnChange([weak] {
        if (auto self = weak.lock()) self->propertyChanged_.Invoke(self.get(), PropertyNames::Value);
      });
    }
    return value;
  }

  DerivedValue(const DerivedValue&) = delete;
  DerivedValue& operator=(const DerivedValue&) = delete;

  T value() const override { return get_(); }
  void SetValue(T value) override { set_(value); }
  INotifyPropertyChanged::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

 private:
  DerivedValue(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

  Getter get_;
  Setter set_;
  INotifyPropertyChanged::PropertyChangedEvent propertyChanged_;
};

}  // namespace Mirefield::RolePlay::Attributes
