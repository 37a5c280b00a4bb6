#pragma once

#include "battle/teams/RelativeTeams.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel::Core::Units::Teams {

class TeamsUtils {
 public:
  TeamsUtils() = delete;

  // The absolute side: SameTeam is Player for Player and Enemies otherwise; OtherTeam is
  // Enemies for Player and Player otherwise. So Neutral counts as the enemy side.
  static Teams GetRelativeTeam(Teams myTeam, RelativeTeams relativeTeam);
};

}  // namespace Vantorel::Core::Units::Teams
