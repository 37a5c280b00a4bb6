/*
 * Fills a card's mana settings from its content object, each field from the key of the same name.
 */
#include "battle/cards/UnitCardManaConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitCardManaConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("manaPerHit", manaPerHit);
  fields.Read("manaWhenHit", manaWhenHit);
  fields.Read("manaOvertime", manaOvertime);
  fields.Read("manaInitialPercentage", manaInitialPercentage);
}

}  // namespace Vantorel
