#pragma once

#include "app_core/data_structures/CastTimeArgs.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::CombatActions {

// How one use of an action is cast, as the designer authored it.
struct CastArgs {
  // A mana action: usable only with full mana, and it spends all of it.
  bool requiresMana = false;
  // World units: the target's logic position must lie within this distance.
  float castRange = 0.0f;
  DataStructures::CastTimeArgs castTime;
  // After this action the AI drops its current target.
  bool forgetLastTarget = false;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::CombatActions
