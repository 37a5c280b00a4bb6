/*
 * Reads a card's combat action from content and builds the runtime action from it on request.
 */
#include "battle/cards/CombatActionArgs.hpp"

#include "app_core/metadata/Metadata.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

std::shared_ptr<Core::CombatActions::CombatAction> CombatActionArgs::GetCombatAction() const {
  // The view override is passed on even when null. Without an abilityConfig the action is created
  // with a null ability.
  std::shared_ptr<IAbility> ability = abilityConfig ? abilityConfig->GetAbility(abilityViewMetadataOverride) : nullptr;
  return std::make_shared<Core::CombatActions::CombatAction>(combatActionConfig, std::move(ability));
}

void CombatActionArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("combatActionConfig", combatActionConfig);
  fields.Read("abilityConfig", abilityConfig);
  fields.Read("abilityViewMetadataOverride", abilityViewMetadataOverride);
}

}  // namespace Vantorel
