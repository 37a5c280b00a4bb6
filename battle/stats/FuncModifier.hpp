#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/stats/ContextModifier.hpp"

namespace Mirefield::RolePlay::Attributes {

// A modifier given by a function of the running number. Its text is its name, or "?f()".
template <class T>
class FuncModifier final : public ContextModifier<std::function<T(T)>, T> {
 public:
  using Func = std::function<T(T)>;

  explicit FuncModifier(Func func, std::optional<std::string> funcExpression = std::nullopt)
      : ContextModifier<Func, T>(MakeContext(std::move(func)), std::move(funcExpression)) {}

  T Modify(T given) const override { return (*this->context())(given); }
  std::string ToString() const override { return this->name() ? *this->name() : std::string("?f()"); }

  // Raises "context": the function cannot tell when what it reads changes.
  void NotifyContextChanged() { this->RaiseContextChanged(); }

 private:
  static std::shared_ptr<Func> MakeContext(Func func) {
    if (!func) throw std::invalid_argument("A function modifier needs a function");
    return std::make_shared<Func>(std::move(func));
  }
};

}  // namespace Mirefield::RolePlay::Attributes
