/*
 * Loads an action's cast and targeting settings, and neutralises the targeting choices when the
 * editor switches the action to Self.
 */
#include "battle/combat_actions/CombatActionConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel::Core::CombatActions {

void CombatActionConfig::Editor_OnTargetingTypeChanged() {
  if (targetingType != Units::TargetingType::Self) return;
  // targetRelativeTeam is left as it was, since TargetingLogic::GetTargetTeam does not let it
  // decide for Self.
  targetingAttributeScope = Units::TargetingAttributeScope::Calculated;
  attributeType = Attributes::AttributeType::HealthMax;
  calculatedAttributeType = Units::CalculatedAttributeType::Distance;
  targetingPreference = Units::TargetingPreference::Min;
}

// Loading does not run the reset above, so a Self action keeps the targeting values its content
// holds.
void CombatActionConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("castArgs", castArgs);
  fields.Read("targetingType", targetingType);
  fields.Read("targetRelativeTeam", targetRelativeTeam);
  fields.Read("targetingAttributeScope", targetingAttributeScope);
  fields.Read("attributeType", attributeType);
  fields.Read("calculatedAttributeType", calculatedAttributeType);
  fields.Read("targetingPreference", targetingPreference);
}

}  // namespace Vantorel::Core::CombatActions
