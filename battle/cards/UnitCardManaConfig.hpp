#pragma once

#include <cstdint>

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// A card's mana behaviour. The three gains are whole percent of the unit's maximum mana.
struct UnitCardManaConfig {
  // When the unit uses an action that needs no mana.
  int32_t manaPerHit = 0;
  // When the unit loses health.
  int32_t manaWhenHit = 0;
  // Every 100 ms of game time in a fight.
  int32_t manaOvertime = 0;
  // The share of the maximum the unit starts with (0.5 is half).
  float manaInitialPercentage = 0.0f;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
