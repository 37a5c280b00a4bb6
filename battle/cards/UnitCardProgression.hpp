#pragma once

#include <array>
#include <memory>
#include <string>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel {

class UnitCardConfig;

// Where a unit on the board takes its attributes from: a player card's level and rank, or an
// enemy's card and room power.
class UnitCardProgression {
 public:
  // The attributes a progression multiplies, in the order they are changed.
  static constexpr std::array<Core::Attributes::AttributeType, 4> AttributeTypesAffectedByCardProgression = {
      Core::Attributes::AttributeType::Power, Core::Attributes::AttributeType::HealthMax,
      Core::Attributes::AttributeType::HealthCurrent, Core::Attributes::AttributeType::Armor};

  virtual ~UnitCardProgression() = default;

  // Part of the unit's scene-object name: "L{0}-R{1}" for a player card, "cP:{0}-rP:{1}" for an
  // enemy.
  virtual std::string ToString() const = 0;
  // A new attribute table for a unit of this card at the tier.
  virtual std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const = 0;
  // The room's card power, for enemy progressions; the others ignore it.
  virtual void AddStageProgressionModifier(float) {}

 protected:
  // A new table for the team from the tier's base attributes, each affected attribute then set
  // to ceil(value x multiplier), in the order above.
  static std::shared_ptr<Core::Attributes::IAttributesController> MultipliedAttributes(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, Core::Units::Teams::Teams team,
      float multiplier);
};

}  // namespace Vantorel
