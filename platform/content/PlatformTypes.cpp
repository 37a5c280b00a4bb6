#include "platform/content/PlatformTypes.hpp"

#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"
#include "platform/render/RenderTypes.hpp"

namespace Engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<ObjectTemplate>("ObjectTemplate");
  registry.Register<SceneAsset>("Scene");
  RegisterRenderTypes(registry);
}

}  // namespace Engine
