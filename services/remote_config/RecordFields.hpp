#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"

namespace BrannicGames::Firebase {

// A value from outside that parses, and may even pass its schema, can still not fit the field it
// is read into: 1e30 or 4294967296 into a 32-bit integer, 2.5 into a whole number, 1e300 into a
// float. nlohmann's own conversion casts such a number (undefined behaviour, or a silent wrap),
// so every record read from outside reads its numbers through these instead. A misfit throws
// RecordFieldError naming the field and the value; the remote configuration then logs it with
// the key and serves the built-in default, as for a value that fails its schema.
class RecordFieldError : public Engine::ContentException {
 public:
  using Engine::ContentException::ContentException;
};

namespace RecordFields {

// The value as it may appear in a message: short, whatever its size.
std::string Shown(const nlohmann::json& value);

[[noreturn]] void Refuse(std::string_view field, const nlohmann::json& value, const std::string& why);

// A whole number within [lowest, highest] (the integer type's whole range by default). An
// integral float (100.0) counts; a fraction, an infinity or anything that is not a number fails.
template <std::integral Integer>
Integer WholeNumber(const nlohmann::json& value, std::string_view field,
                    Integer lowest = std::numeric_limits<Integer>::lowest(),
                    Integer highest = std::numeric_limits<Integer>::max()) {
  static_assert(sizeof(Integer) <= sizeof(std::int64_t));
  if (value.is_number_unsigned()) {
    const std::uint64_t number = value.get<std::uint64_t>();
    if (std::cmp_greater_equal(number, lowest) && std::cmp_less_equal(number, highest)) return static_cast<Integer>(number);
  } else if (value.is_number_integer()) {
    const std::int64_t number = value.get<std::int64_t>();
    if (std::cmp_greater_equal(number, lowest) && std::cmp_less_equal(number, highest)) return static_cast<Integer>(number);
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) Refuse(field, value, "is not a whole number");
    // 2^63 and beyond cannot be held by any of the integer types; below that the comparison
    // with the bounds is exact enough for a cast that cannot overflow.
    constexpr double kBeyondInt64 = 9223372036854775808.0;
    if (number >= -kBeyondInt64 && number < kBeyondInt64) {
      const auto whole = static_cast<std::int64_t>(number);
      if (std::cmp_greater_equal(whole, lowest) && std::cmp_less_equal(whole, highest)) return static_cast<Integer>(whole);
    }
  } else {
    Refuse(field, value, "is not a number");
  }
  Refuse(field, value, "is outside " + std::to_string(lowest) + " to " + std::to_string(highest));
}

// A finite number within [lowest, highest] (every finite double by default).
double Number(const nlohmann::json& value, std::string_view field, double lowest = std::numeric_limits<double>::lowest(),
              double highest = std::numeric_limits<double>::max());
// The same, for a single-precision field: within the float's range as well.
float Float(const nlohmann::json& value, std::string_view field, float lowest = std::numeric_limits<float>::lowest(),
            float highest = std::numeric_limits<float>::max());
// A JSON text.
std::string Text(const nlohmann::json& value, std::string_view field);

}  // namespace RecordFields
}  // namespace BrannicGames::Firebase
