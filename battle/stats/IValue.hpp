#pragma once

#include "battle/stats/IReadOnlyValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// An observable number that can also be written.
template <class T>
class IValue : public IReadOnlyValue<T> {
 public:
  virtual void SetValue(T value) = 0;
};

}  // namespace Mirefield::RolePlay::Attributes
