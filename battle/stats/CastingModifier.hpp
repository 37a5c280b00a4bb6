#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/stats/ContextModifier.hpp"
#include "battle/stats/IModifier.hpp"
#include "battle/stats/detail/Operators.hpp"

namespace Mirefield::RolePlay::Attributes {

// Applies a modifier of numbers S to numbers T: converts the given number to S, applies the
// wrapped modifier (whatever its own `enabled`) and converts the result back. Its `enabled` is
// its own; a change of the wrapped modifier raises "context".
template <class S, class T>
class CastingModifier final : public ContextModifier<IModifier<S>, T> {
 public:
  explicit CastingModifier(std::shared_ptr<IModifier<S>> modifier, std::optional<std::string> name = std::nullopt)
      : ContextModifier<IModifier<S>, T>(std::move(modifier), std::move(name)) {}

  T Modify(T given) const override {
    S converted = Detail::Operator<S>().Create(static_cast<double>(given));
    S modified = this->context()->Modify(converted);
    return Detail::Operator<T>().Create(static_cast<double>(modified));
  }
};

}  // namespace Mirefield::RolePlay::Attributes
