#pragma once

#include "battle/attributes/AttributeType.hpp"
#include "battle/combat_actions/CalculatedAttributeType.hpp"
#include "battle/combat_actions/TargetingAttributeScope.hpp"
#include "battle/combat_actions/TargetingPreference.hpp"
#include "battle/combat_actions/TargetingType.hpp"
#include "battle/teams/RelativeTeams.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel::Core::CombatActions {

class CombatActionConfig;

// A copy of the targeting part of an action's configuration.
struct TargetingLogic {
  Units::Teams::RelativeTeams relativeTargetTeam = Units::Teams::RelativeTeams::OtherTeam;
  Units::TargetingPreference targetingPreference = Units::TargetingPreference::Min;
  Units::TargetingAttributeScope targetingAttributeScope = Units::TargetingAttributeScope::Attributes;
  Attributes::AttributeType targetingAttributeType = Attributes::AttributeType::HealthMax;
  Units::CalculatedAttributeType calculatedAttributeType = Units::CalculatedAttributeType::Distance;
  Units::TargetingType targetingType = static_cast<Units::TargetingType>(0);

  TargetingLogic() = default;
  explicit TargetingLogic(const CombatActionConfig& config);
  TargetingLogic(Units::Teams::RelativeTeams relativeTargetTeam, Units::TargetingPreference targetingPreference,
                 Units::TargetingAttributeScope targetingAttributeScope, Attributes::AttributeType targetingAttributeType,
                 Units::CalculatedAttributeType calculatedAttributeType, Units::TargetingType targetingType);

  // The team whose units are candidates for an actor of `team`: its own side (Player for a
  // Player, Enemies otherwise) for Self or SameTeam, the other side for a Unit action aimed at
  // the OtherTeam.
  Units::Teams::Teams GetTargetTeam(Units::Teams::Teams team) const;
};

}  // namespace Vantorel::Core::CombatActions
