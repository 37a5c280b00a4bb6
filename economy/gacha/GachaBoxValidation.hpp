#pragma once

#include <string>
#include <vector>

#include "economy/gacha/GachaBoxConfig.hpp"

namespace BrannicGames::Gacha {

// What would make a draw of a box fail, found before anything is drawn or paid: no group with a
// positive weight, a group that can be drawn (by weight or by a pity counter) without entries, a
// group that pity counters can force with no weight, and selection ids the pity configuration
// does not know (such an id would force its groups on every draw). One text per problem.
class GachaBoxValidation {
 public:
  static std::vector<std::string> FindProblems(GachaBoxConfig& box, const std::vector<std::string>& knownPityCounterIds);
};

}  // namespace BrannicGames::Gacha
