/*
 * Hands both card content types to the registry it is given, so loading can create them.
 */
#include "stages/cards/CardTypes.hpp"

#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/UnitCardConfig.hpp"

namespace Vantorel {

void RegisterCardTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, UnitCardConfig);
  ENGINE_REGISTER_TYPE(registry, EnemyCardDeckConfig);
}

}  // namespace Vantorel
