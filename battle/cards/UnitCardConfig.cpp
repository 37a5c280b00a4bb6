/*
 * Loads a card's configuration from content fields and hands out its data per tier. Attributes and
 * CombatActionArgsArray both go through TierArgs, which does the bounds check and the logging, so
 * callers only need to test for null.
 */
#include "battle/cards/UnitCardConfig.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "battle/cards/AttributeFieldCodecs.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

const UnitTierArgs* UnitCardConfig::TierArgs(int tier) const {
  // Tiers are zero-based: with three entries 0 to 2 are found, while 3 or -1 is logged and gives
  // null. The pointer refers into unitTierArgs_, so it must not outlive this configuration or be
  // kept across another Deserialize.
  if (tier >= 0 && static_cast<size_t>(tier) < unitTierArgs_.size()) return &unitTierArgs_[static_cast<size_t>(tier)];
  Core::Units::BattleLogger()->LogError(
      BrannicGames::GameLogTags::ATTRIBUTES,
      Engine::Format("[UnitCardConfig] Trying to get args from a tier that is not setup: {0}", tier));
  return nullptr;
}

const std::vector<Core::Attributes::AttributeValue>* UnitCardConfig::Attributes(int tier) const {
  const ::Vantorel::UnitTierArgs* args = TierArgs(tier);
  return args ? &args->attributes : nullptr;
}

const std::vector<CombatActionArgs>* UnitCardConfig::CombatActionArgsArray(int tier) const {
  const ::Vantorel::UnitTierArgs* args = TierArgs(tier);
  return args ? &args->combatActionArgs : nullptr;
}

void UnitCardConfig::Deserialize(const Engine::FieldReader& fields) {
  // The quoted keys are the content format; renaming one here means changing the assets too.
  fields.Read("id", id_);
  fields.Read("cardName", cardName_);
  fields.Read("rarity", rarity_);
  fields.Read("faction", faction_);
  fields.Read("role", role_);
  fields.Read("manaConfig", manaConfig_);
  fields.Read("unitTierArgs", unitTierArgs_);
  fields.Read("compoundAttributesConfig", compoundAttributesConfig_);
  fields.Read("debugColor", debugColor_);
  fields.Read("debugBorderThickness", debugBorderThickness_);
  fields.Read("debugHitFeedbackInMilliseconds", debugHitFeedbackInMilliseconds_);
}

}  // namespace Vantorel
