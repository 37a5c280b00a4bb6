#pragma once

#include <memory>

#include "battle/stats/IModifier.hpp"
#include "battle/stats/IPriorityCollection.hpp"
#include "battle/stats/IReadOnlyValue.hpp"
#include "battle/stats/IValue.hpp"

namespace Mirefield::RolePlay::Attributes {

// IModifiableValue<S, T>: a number folded from an initial value object S through a priority
// list of modifiers. IModifiableValue<T> is the one whose initial value can be rewritten
// (S = IValue<T>). Both are specialisations of one variadic template (no arity overloading in C++).
template <class... Args>
class IModifiableValue;

template <class S, class T>
class IModifiableValue<S, T> : public IReadOnlyValue<T> {
 public:
  virtual const std::shared_ptr<S>& initial() const = 0;
  virtual IPriorityCollection<IModifier<T>>& modifiers() = 0;
};

template <class T>
class IModifiableValue<T> : public IModifiableValue<IValue<T>, T> {};

}  // namespace Mirefield::RolePlay::Attributes
