#pragma once

#include "battle/cards/UnitCardProgression.hpp"

namespace Vantorel {

// An enemy unit's attributes from its deck entry's card power and the room's card power: the
// tier's base attributes times their product, each rounded up.
class EnemyUnitCardProgression final : public UnitCardProgression {
 public:
  explicit EnemyUnitCardProgression(float cardPower) : CardPower(cardPower) {}

  // "cP:{0}-rP:{1}".
  std::string ToString() const override;
  std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const override;
  // The room's card power replaces the earlier one; it does not multiply.
  void AddStageProgressionModifier(float modifier) override { RoomPower = modifier; }

  static float GetEnemyPowerModifier(float cardPower, float roomPower) { return cardPower * roomPower; }
  static float GetProgressionModifiedAttributeValue(float cardPower, float roomPower,
                                                    const Core::Attributes::IAttributesController& controller,
                                                    Core::Attributes::AttributeType type);

  float CardPower;
  float RoomPower = 1.0f;
};

}  // namespace Vantorel
