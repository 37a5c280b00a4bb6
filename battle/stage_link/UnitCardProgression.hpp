#pragma once

#include <memory>
#include <string>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/attributes/IAttributesController.hpp"

namespace Vantorel {

class UnitCardConfig;

// Where a unit on the board takes its attributes from: a player card's level and rank, or an
// enemy's card and room power. The card work provides the two kinds.
class UnitCardProgression {
 public:
  virtual ~UnitCardProgression() = default;

  // Part of the unit's scene-object name: "L{0}-R{1}" for a player card, "cP:{0}-rP:{1}" for an
  // enemy.
  virtual std::string ToString() const = 0;
  // A new attribute table for a unit of this card at the tier.
  virtual std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const = 0;
  // The room's card power, for enemy progressions; the others ignore it.
  virtual void AddStageProgressionModifier(float) {}
};

}  // namespace Vantorel
