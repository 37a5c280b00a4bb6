/*
 * Turns JSON text into a checked map of numbers, building it locally so that a bad member throws
 * before the caller receives a partial table.
 */
#include "services/currency/JsonNumberMap.hpp"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"

namespace BrannicGames::Currency {

std::optional<std::map<std::string, double>> ParseJsonNumberMap(const std::string& text, const NumberMapLimits& limits) {
  nlohmann::json json;
  try {
    // The engine's limits for downloaded JSON: size and nesting depth.
    json = Engine::JsonReader::Parse(text);
  } catch (const Engine::ContentException& error) {
    // Rethrown as the same type as the other refusals, so callers have one kind of failure to
    // handle.
    throw std::runtime_error(std::string("Rate table is not readable JSON: ") + error.what());
  }
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::runtime_error("Rate table is not a JSON object");
  std::map<std::string, double> map;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number()) throw std::runtime_error("Rate table value of '" + key + "' is not a number");
    const double number = value.get<double>();
    // NaN compares false with both limits, so the range tests alone would let it through. With
    // limits 0 to 1, 1.0 passes and 2.5 is refused.
    if (!std::isfinite(number) || number < limits.lowest || number > limits.highest) {
      throw std::runtime_error("Rate table value of '" + key + "' is " + value.dump() + ", outside " +
                               nlohmann::json(limits.lowest).dump() + " to " + nlohmann::json(limits.highest).dump());
    }
    map.emplace(key, number);
  }
  // The object {} gives an empty map, which is distinct from the nullopt given for null.
  return map;
}

}  // namespace BrannicGames::Currency
