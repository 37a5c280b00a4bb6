#pragma once

#include <memory>

#include "battle/combat_actions/CombatAction.hpp"
#include "battle/combat_actions/CombatActionConfig.hpp"
#include "battle/combat_actions/IAbilityConfig.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// One combat action of a card's tier: its configuration and the ability it casts.
//   {"combatActionConfig": {"$ref": "..."} or {"$type": "CombatActionConfig", ...},
//    "abilityConfig": {"$ref": "..."}, "abilityViewMetadataOverride": {"$ref": "..."}}
struct CombatActionArgs {
  std::shared_ptr<Core::CombatActions::CombatActionConfig> combatActionConfig;
  // The content asset of an ability; null while the card's ability is not authored.
  std::shared_ptr<IAbilityConfig> abilityConfig;
  // Other view metadata for the ability's visuals than its own; may be null.
  std::shared_ptr<System::Metadata::Metadata> abilityViewMetadataOverride;

  // A new action with a new ability on every call. std::invalid_argument without a
  // configuration.
  std::shared_ptr<Core::CombatActions::CombatAction> GetCombatAction() const;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
