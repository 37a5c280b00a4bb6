/*
 * Fills a tier's attributes and combat action arguments from content fields; the included codecs
 * serve the attribute types.
 */
#include "stages/cards/UnitTierArgs.hpp"

#include "platform/content/FieldReader.hpp"
#include "stages/cards/AttributeFieldCodecs.hpp"

namespace Vantorel {

void UnitTierArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("attributes", attributes);
  fields.Read("combatActionArgs", combatActionArgs);
}

}  // namespace Vantorel
