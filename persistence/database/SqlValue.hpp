#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::Database {

// One value bound to a statement parameter. Values always travel as parameters, never as
// SQL text, so what a value holds cannot change what a statement does.
class SqlValue {
 public:
  using Blob = std::vector<std::uint8_t>;
  using Storage = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

  SqlValue() = default;
  SqlValue(std::nullptr_t) {}
  SqlValue(bool value) : value_(std::int64_t{value ? 1 : 0}) {}
  template <class I>
    requires(std::integral<I> && !std::same_as<I, bool>)
  SqlValue(I value) : value_(static_cast<std::int64_t>(value)) {}
  template <class E>
    requires std::is_enum_v<E>
  SqlValue(E value) : value_(static_cast<std::int64_t>(value)) {}
  template <class F>
    requires std::floating_point<F>
  SqlValue(F value) : value_(static_cast<double>(value)) {}
  SqlValue(const char* value) : value_(std::string(value)) {}
  SqlValue(std::string_view value) : value_(std::string(value)) {}
  SqlValue(std::string value) : value_(std::move(value)) {}
  SqlValue(Blob value) : value_(std::move(value)) {}
  SqlValue(DateTime value) : value_(ToTicks(value)) {}

  const Storage& Value() const { return value_; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

  friend bool operator==(const SqlValue&, const SqlValue&) = default;

 private:
  Storage value_;
};

}  // namespace BrannicGames::Database
