/*
 * Copies the targeting choices out of an action's configuration and turns the relative team among
 * them into the actual team to search. The copy holds plain values and no link to the
 * configuration, so it does not follow later changes there.
 */
#include "battle/combat_actions/TargetingLogic.hpp"

#include "battle/combat_actions/CombatActionConfig.hpp"
#include "battle/teams/TeamsUtils.hpp"

namespace Vantorel::Core::CombatActions {

using Units::Teams::RelativeTeams;
using Units::Teams::Teams;
using Units::Teams::TeamsUtils;

TargetingLogic::TargetingLogic(const CombatActionConfig& config)
    : relativeTargetTeam(config.targetRelativeTeam),
      targetingPreference(config.targetingPreference),
      targetingAttributeScope(config.targetingAttributeScope),
      targetingAttributeType(config.attributeType),
      calculatedAttributeType(config.calculatedAttributeType),
      targetingType(config.targetingType) {}

// The parameters carry the members' names: in each initialiser the outer name is the member and
// the inner one the parameter.
TargetingLogic::TargetingLogic(RelativeTeams relativeTargetTeam, Units::TargetingPreference targetingPreference,
                               Units::TargetingAttributeScope targetingAttributeScope,
                               Attributes::AttributeType targetingAttributeType,
                               Units::CalculatedAttributeType calculatedAttributeType, Units::TargetingType targetingType)
    : relativeTargetTeam(relativeTargetTeam),
      targetingPreference(targetingPreference),
      targetingAttributeScope(targetingAttributeScope),
      targetingAttributeType(targetingAttributeType),
      calculatedAttributeType(calculatedAttributeType),
      targetingType(targetingType) {}

Teams TargetingLogic::GetTargetTeam(Teams team) const {
  // Self outweighs the relative team: a Self action left at the default OtherTeam still gives a
  // Player actor its own team.
  const bool ownSide = targetingType == Units::TargetingType::Self || relativeTargetTeam == RelativeTeams::SameTeam;
  return TeamsUtils::GetRelativeTeam(team, ownSide ? RelativeTeams::SameTeam : RelativeTeams::OtherTeam);
}

}  // namespace Vantorel::Core::CombatActions
