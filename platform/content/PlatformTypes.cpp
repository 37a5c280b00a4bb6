#include "platform/content/PlatformTypes.hpp"

#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"

namespace Engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<ObjectTemplate>("ObjectTemplate");
  registry.Register<SceneAsset>("Scene");
}

}  // namespace Engine
