/*
 * Fills the level and rank from content fields, stored one-based just as they were written.
 */
#include "battle/cards/PlayerUnitCardProgressionArgs.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void PlayerUnitCardProgressionArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("level", level);
  fields.Read("rank", rank);
}

}  // namespace Vantorel
