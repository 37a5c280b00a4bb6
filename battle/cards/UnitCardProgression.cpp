/*
 * Builds a new attribute table from a card's tier, then scales the attributes that progression
 * affects in that table, so the card configuration itself stays as loaded.
 */
#include "battle/cards/UnitCardProgression.hpp"

#include <cmath>
#include <vector>

#include "battle/attributes/AttributesController.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/locator/BattleServices.hpp"

namespace Vantorel {

std::shared_ptr<Core::Attributes::IAttributesController> UnitCardProgression::MultipliedAttributes(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, Core::Units::Teams::Teams team,
    float multiplier) {
  // A tier the card does not configure (logged by the configuration) gives an empty table.
  const auto* attributes = cardConfig.Attributes(tier.ZeroBasedValue());
  auto controller = std::make_shared<Core::Attributes::AttributesController>(
      team, attributes ? *attributes : std::vector<Core::Attributes::AttributeValue>{},
      cardConfig.CompoundAttributesRelationshipConfig(), Core::Effects::BattleServices::Logger(),
      Core::Effects::BattleServices::StageService());
  // HealthMax stands before HealthCurrent in the list, so the maximum has already been changed
  // when current health is read. Rounding up keeps a fraction from being lost: 25 at a multiplier
  // of 1.5 is 37.5 and becomes 38.
  for (Core::Attributes::AttributeType type : AttributeTypesAffectedByCardProgression) {
    const float value = controller->GetAttributeValue(type);
    const float product = value * multiplier;
    controller->ModifyAttribute(type, std::ceil(product));
  }
  return controller;
}

}  // namespace Vantorel
