#pragma once

#include <map>
#include <optional>
#include <string>

namespace BrannicGames::Currency {

// Reads a downloaded or stored rate table: one JSON object whose members are numbers. The JSON
// null gives none (the table is absent); anything else that is not such an object, or that
// nests deeper than 64 levels, fails with std::runtime_error naming why.
std::optional<std::map<std::string, double>> ParseJsonNumberMap(const std::string& text);

}  // namespace BrannicGames::Currency
