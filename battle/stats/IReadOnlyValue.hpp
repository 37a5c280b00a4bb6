#pragma once

#include <string>

#include "battle/stats/INotifyPropertyChanged.hpp"
#include "battle/stats/detail/ValueText.hpp"

namespace Mirefield::RolePlay::Attributes {

// Any observable number.
template <class T>
class IReadOnlyValue : public INotifyPropertyChanged {
 public:
  using ValueType = T;

  virtual T value() const = 0;
  // Debug text; by default the number's own text.
  virtual std::string ToString() const { return Detail::ValueText(value()); }
};

}  // namespace Mirefield::RolePlay::Attributes
