/*
 * Loads one merge tier of a card from content: its base attributes, then its combat action list.
 */
#include "battle/cards/UnitTierArgs.hpp"

#include "battle/cards/AttributeFieldCodecs.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitTierArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("attributes", attributes);
  fields.Read("combatActionArgs", combatActionArgs);
}

}  // namespace Vantorel
