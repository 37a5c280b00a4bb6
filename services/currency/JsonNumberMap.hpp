#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace BrannicGames::Currency {

// The numbers a table may hold, both ends included.
struct NumberMapLimits {
  double lowest = std::numeric_limits<double>::lowest();
  double highest = std::numeric_limits<double>::max();
};

// Reads a downloaded or stored rate table: one JSON object whose members are numbers within the
// limits (finite ones, whatever the limits). The JSON null gives none (the table is absent);
// anything else that is not such an object, a member outside the limits, or a text that nests
// deeper than 64 levels, fails with std::runtime_error naming why (and the member): a table with
// one senseless rate is not used at all.
std::optional<std::map<std::string, double>> ParseJsonNumberMap(const std::string& text,
                                                                 const NumberMapLimits& limits = {});

}  // namespace BrannicGames::Currency
