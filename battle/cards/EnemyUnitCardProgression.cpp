/*
 * Scales an enemy's tier attributes by a single number, card power times room power, which goes to
 * MultipliedAttributes together with the Enemies team.
 */
#include "battle/cards/EnemyUnitCardProgression.hpp"

#include <cmath>

#include "platform/text/Format.hpp"

namespace Vantorel {

std::string EnemyUnitCardProgression::ToString() const { return Engine::Format("cP:{0}-rP:{1}", CardPower, RoomPower); }

std::shared_ptr<Core::Attributes::IAttributesController> EnemyUnitCardProgression::GetProgressionAttributesController(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const {
  return MultipliedAttributes(cardConfig, tier, Core::Units::Teams::Teams::Enemies,
                              GetEnemyPowerModifier(CardPower, RoomPower));
}

float EnemyUnitCardProgression::GetProgressionModifiedAttributeValue(
    float cardPower, float roomPower, const Core::Attributes::IAttributesController& controller,
    Core::Attributes::AttributeType type) {
  // Power 1.5 in a room of power 1 on an attribute of 5 gives 7.5, returned as 8; a whole product
  // stays unchanged.
  const float product = cardPower * roomPower * controller.GetAttributeValue(type);
  return std::ceil(product);
}

}  // namespace Vantorel
