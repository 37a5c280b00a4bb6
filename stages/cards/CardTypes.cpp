#include "stages/cards/CardTypes.hpp"

#include "battle/stage_link/EnemyCardDeckConfig.hpp"
#include "battle/stage_link/UnitCardConfig.hpp"

namespace Vantorel {

void RegisterCardTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, UnitCardConfig);
  ENGINE_REGISTER_TYPE(registry, EnemyCardDeckConfig);
}

}  // namespace Vantorel
