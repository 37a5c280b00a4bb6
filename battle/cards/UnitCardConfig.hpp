#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/attributes/AttributeValue.hpp"
#include "battle/attributes/CompoundAttributesRelationshipConfig.hpp"
#include "battle/cards/CombatActionArgs.hpp"
#include "battle/cards/Factions.hpp"
#include "battle/cards/Rarities.hpp"
#include "battle/cards/UnitCardManaConfig.hpp"
#include "battle/cards/UnitTierArgs.hpp"
#include "battle/stage_link/UnitRoles.hpp"
#include "platform/content/Asset.hpp"
#include "platform/math/Color.hpp"

namespace Vantorel {

// The designer's description of one kind of unit: identity, rarity, faction, role, mana and,
// per merge tier (0 to 3), base attributes and ordered combat actions. Loaded by the label
// "UnitCardConfigs"; never changed at run time.
//
//   {"$type": "UnitCardConfig", "address": "cards/002", "labels": ["UnitCardConfigs"],
//    "id": "002", "cardName": "Ironhide", "rarity": 0, "faction": 1, "role": 1,
//    "manaConfig": {"manaPerHit": 10, "manaWhenHit": 5, "manaOvertime": 1, "manaInitialPercentage": 0},
//    "unitTierArgs": [{"attributes": [...], "combatActionArgs": [...]}, ...],
//    "compoundAttributesConfig": {"CompoundAttributes": [...]},
//    "debugColor": [1, 0, 0, 1], "debugBorderThickness": 2, "debugHitFeedbackInMilliseconds": 150}
class UnitCardConfig : public Engine::Asset {
 public:
  const std::string& ID() const { return id_; }
  void SetID(std::string id) { id_ = std::move(id); }
  const std::string& Name() const { return cardName_; }
  void SetName(std::string cardName) { cardName_ = std::move(cardName); }
  Rarities Rarity() const { return rarity_; }
  Factions Faction() const { return faction_; }
  UnitRoles Role() const { return role_; }
  const UnitCardManaConfig& ManaConfig() const { return manaConfig_; }
  void SetManaConfig(const UnitCardManaConfig& manaConfig) { manaConfig_ = manaConfig; }
  const std::vector<::Vantorel::UnitTierArgs>& UnitTierArgs() const { return unitTierArgs_; }
  void SetUnitTierArgs(std::vector<::Vantorel::UnitTierArgs> tiers) { unitTierArgs_ = std::move(tiers); }
  const Core::Attributes::CompoundAttributesRelationshipConfig& CompoundAttributesRelationshipConfig() const {
    return compoundAttributesConfig_;
  }
  void SetCompoundAttributesRelationshipConfig(const Core::Attributes::CompoundAttributesRelationshipConfig& config) {
    compoundAttributesConfig_ = config;
  }

  // For a debug drawing of the unit: its outline's colour and thickness, and how long a hit
  // shows. Nothing in the game reads them.
  const Engine::Color& DebugColor() const { return debugColor_; }
  float DebugBorderThickness() const { return debugBorderThickness_; }
  int32_t DebugHitFeedbackInMilliseconds() const { return debugHitFeedbackInMilliseconds_; }

  // The tier's base attributes, or null (with an error logged under "Attributes") for a tier
  // the card does not configure.
  const std::vector<Core::Attributes::AttributeValue>* Attributes(int tier) const;
  // The tier's combat actions, or null as above.
  const std::vector<CombatActionArgs>* CombatActionArgsArray(int tier) const;

  // The same card: equal ids.
  bool Equals(const UnitCardConfig& other) const { return id_ == other.id_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  const ::Vantorel::UnitTierArgs* TierArgs(int tier) const;

  std::string id_;
  std::string cardName_;
  Rarities rarity_ = Rarities::Common;
  Factions faction_ = Factions::NoFaction;
  UnitRoles role_ = UnitRoles::Neutral;
  UnitCardManaConfig manaConfig_;
  std::vector<::Vantorel::UnitTierArgs> unitTierArgs_;
  Core::Attributes::CompoundAttributesRelationshipConfig compoundAttributesConfig_;
  Engine::Color debugColor_{1, 1, 1, 1};
  float debugBorderThickness_ = 0;
  int32_t debugHitFeedbackInMilliseconds_ = 0;
};

}  // namespace Vantorel
