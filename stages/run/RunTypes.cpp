/*
 * Adds the run's types to a type registry under their class names; this has to happen before
 * content that names them is loaded.
 */
#include "stages/run/RunTypes.hpp"

#include "stages/run/EncounterConfig.hpp"
#include "stages/run/RoomProfileConfig.hpp"
#include "stages/run/StageController.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {

void RegisterRunTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, StageConfig);
  ENGINE_REGISTER_TYPE(registry, EncounterConfig);
  ENGINE_REGISTER_TYPE(registry, RoomProfileConfig);
  ENGINE_REGISTER_TYPE(registry, StageController);
}

}  // namespace Vantorel
