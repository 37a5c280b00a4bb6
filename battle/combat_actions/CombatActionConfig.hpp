#pragma once

#include "battle/attributes/AttributeType.hpp"
#include "battle/combat_actions/CalculatedAttributeType.hpp"
#include "battle/combat_actions/CastArgs.hpp"
#include "battle/combat_actions/TargetingAttributeScope.hpp"
#include "battle/combat_actions/TargetingPreference.hpp"
#include "battle/combat_actions/TargetingType.hpp"
#include "battle/teams/RelativeTeams.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel::Core::CombatActions {

// A designer-authored combat action: its reach, timing and mana need, and how its target is
// chosen. Shared by every action made from it; never changed at run time.
//
//   {"$type": "CombatActionConfig",
//    "castArgs": {"requiresMana": false, "castRange": 1.0, "forgetLastTarget": false,
//                 "castTime": {"attacksPerSecond": 1, "basePreparationDuration": 0.2,
//                              "baseActionDuration": 0.3, "baseRecoveryDuration": 0.2,
//                              "forceRecoveryPreservation": false}},
//    "targetingType": 200, "targetRelativeTeam": 0, "targetingAttributeScope": 1,
//    "attributeType": 100, "calculatedAttributeType": 10000, "targetingPreference": 100}
class CombatActionConfig : public Engine::Asset {
 public:
  CastArgs castArgs;
  // Left at 0 when not authored; a target search refuses it.
  Units::TargetingType targetingType = static_cast<Units::TargetingType>(0);
  Units::Teams::RelativeTeams targetRelativeTeam = Units::Teams::RelativeTeams::OtherTeam;
  Units::TargetingAttributeScope targetingAttributeScope = Units::TargetingAttributeScope::Attributes;
  Attributes::AttributeType attributeType = Attributes::AttributeType::HealthMax;
  Units::CalculatedAttributeType calculatedAttributeType = Units::CalculatedAttributeType::Distance;
  Units::TargetingPreference targetingPreference = Units::TargetingPreference::Min;

  // What the editor shows for the current targeting type.
  bool isUnitTargetingSelected() const { return targetingType == Units::TargetingType::Unit; }
  bool isBoardUnitTargetingSelected() const {
    return targetingAttributeScope == Units::TargetingAttributeScope::Calculated;
  }
  bool isAttributeTargetingSelected() const {
    return targetingAttributeScope != Units::TargetingAttributeScope::Calculated;
  }

  // Run when the targeting type changes in the editor: a Self action gets the neutral
  // targeting (calculated distance, minimum, HealthMax); a Unit action keeps its own.
  void Editor_OnTargetingTypeChanged();

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::Core::CombatActions
