#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/stats/ContextModifier.hpp"
#include "battle/stats/NotImplementedException.hpp"
#include "battle/stats/detail/Operators.hpp"

namespace Mirefield::RolePlay::Attributes {

// Combines the running number with its context's current number by the operation its symbol
// names: '+', '-', '*', '/' or '=' (the operand replaces the number). It starts as '?' until a
// factory of Modifier sets the symbol; applying it then is an error.
template <class S, class T>
class NumericalModifier final : public ContextModifier<S, T> {
 public:
  explicit NumericalModifier(std::shared_ptr<S> context, std::optional<std::string> name = std::nullopt)
      : ContextModifier<S, T>(std::move(context), std::move(name)) {}

  char16_t symbol() const { return symbol_; }
  void SetSymbol(char16_t symbol) { symbol_ = symbol; }

  T Modify(T given) const override {
    const auto& op = Detail::Operator<T>();
    T operand = this->context()->value();
    switch (symbol_) {
      case u'*':
        return op.Times(given, operand);
      case u'+':
        return op.Sum(given, operand);
      case u'-':
        return op.Sum(given, op.Negate(operand));
      case u'/':
        return op.Divide(given, operand);
      case u'=':
        return operand;
      default:
        throw NotImplementedException("Modifier operation '" + SymbolText() + "' is not implemented");
    }
  }

  std::string ToString() const override { return this->NamePart() + SymbolText() + this->ContextText(); }

 private:
  // The symbol as UTF-8 (all the known ones are ASCII).
  std::string SymbolText() const {
    auto c = static_cast<unsigned>(symbol_);
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  }

  char16_t symbol_ = u'?';
};

}  // namespace Mirefield::RolePlay::Attributes
