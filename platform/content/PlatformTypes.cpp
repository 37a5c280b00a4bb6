/*
 * Registers ObjectTemplate under its own name and SceneAsset as "Scene", then lets
 * RegisterInputTypes add to the same registry.
 */
#include "platform/content/PlatformTypes.hpp"

#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"
#include "platform/input/InputTypes.hpp"

namespace Engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<ObjectTemplate>("ObjectTemplate");
  registry.Register<SceneAsset>("Scene");
  RegisterInputTypes(registry);
}

}  // namespace Engine
