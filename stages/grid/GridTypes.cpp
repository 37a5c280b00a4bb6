/*
 * Makes the painted grid tile known to the given type registry.
 */
#include "stages/grid/GridTypes.hpp"

#include "stages/grid/CustomGridTile.hpp"

namespace Vantorel {

void RegisterGridTypes(Engine::TypeRegistry& registry) { ENGINE_REGISTER_TYPE(registry, CustomGridTile); }

}  // namespace Vantorel
