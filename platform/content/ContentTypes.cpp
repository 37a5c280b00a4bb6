#include "platform/content/ContentTypes.hpp"

#include "platform/content/AssetBundleManifest.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"

namespace Engine {

void RegisterContentTypes(TypeRegistry& registry) {
  registry.Register<AssetBundleManifest>("AssetBundleManifest");
  registry.Register<ObjectTemplate>("ObjectTemplate");
  registry.Register<SceneAsset>("Scene");
}

}  // namespace Engine
