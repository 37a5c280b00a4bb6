#pragma once

#include <memory>
#include <string>

#include "battle/stats/INotifyPropertyChanged.hpp"

namespace Mirefield::RolePlay::Attributes {

// IModifier<T> transforms numbers of type T; IModifier<S, T> is one that draws on a context
// object S. C++ cannot overload a template name by arity, so both are specialisations of one
// variadic template.
template <class... Args>
class IModifier;

template <class T>
class IModifier<T> : public INotifyPropertyChanged {
 public:
  using ValueType = T;

  // Only the fold of a modifiable value looks at this; Modify ignores it.
  virtual bool enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual T Modify(T given) const = 0;
  virtual std::string ToString() const = 0;
};

template <class S, class T>
class IModifier<S, T> : public IModifier<T> {
 public:
  using ContextType = S;

  virtual const std::shared_ptr<S>& context() const = 0;
};

}  // namespace Mirefield::RolePlay::Attributes
