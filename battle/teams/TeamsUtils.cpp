/*
 * Resolves a relative side with one test for Player; Enemies asking for OtherTeam, for example,
 * gets Player.
 */
#include "battle/teams/TeamsUtils.hpp"

namespace Vantorel::Core::Units::Teams {

Teams TeamsUtils::GetRelativeTeam(Teams myTeam, RelativeTeams relativeTeam) {
  const bool isPlayer = myTeam == Teams::Player;
  if (relativeTeam == RelativeTeams::SameTeam) return isPlayer ? Teams::Player : Teams::Enemies;
  return isPlayer ? Teams::Enemies : Teams::Player;
}

}  // namespace Vantorel::Core::Units::Teams
