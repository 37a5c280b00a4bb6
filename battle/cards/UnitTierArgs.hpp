#pragma once

#include <vector>

#include "battle/attributes/AttributeValue.hpp"
#include "battle/cards/CombatActionArgs.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// What a unit of a card has at one merge tier.
struct UnitTierArgs {
  // Base attributes, before any card progression.
  std::vector<Core::Attributes::AttributeValue> attributes;
  // The unit's combat actions, in the order it uses them.
  std::vector<CombatActionArgs> combatActionArgs;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
