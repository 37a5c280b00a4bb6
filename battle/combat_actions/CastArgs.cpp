/*
 * Loads an action's mana need, reach, timing and target-forgetting flag; castTime is read through
 * the codec header included here, so that include must stay.
 */
#include "battle/combat_actions/CastArgs.hpp"

#include "battle/combat_actions/CastTimeArgsCodec.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::Core::CombatActions {

void CastArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("requiresMana", requiresMana);
  fields.Read("castRange", castRange);
  fields.Read("castTime", castTime);
  fields.Read("forgetLastTarget", forgetLastTarget);
}

}  // namespace Vantorel::Core::CombatActions
