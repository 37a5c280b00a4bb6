#pragma once

#include <memory>

#include "battle/cards/UnitCardConfig.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// One card the enemy side of a stage fields, and how strong it is.
//   {"cardConfig": {"$ref": "cards/001"}, "power": 1.5}
struct EnemyCardConfig {
  std::shared_ptr<UnitCardConfig> cardConfig;
  // The card power of this enemy: its attributes are multiplied by it and by the room's power.
  float power = 1.0f;

  const std::shared_ptr<UnitCardConfig>& CardConfig() const { return cardConfig; }
  float Power() const { return power; }

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
