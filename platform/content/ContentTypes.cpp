/*
 * Ties four content classes to the type names used in content data; the names are strings of their
 * own, so SceneAsset goes by "Scene" there.
 */
#include "platform/content/ContentTypes.hpp"

#include "platform/content/AssetBundleManifest.hpp"
#include "platform/content/ContentUnitManifest.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/content/SceneAsset.hpp"

namespace Engine {

void RegisterContentTypes(TypeRegistry& registry) {
  registry.Register<AssetBundleManifest>("AssetBundleManifest");
  registry.Register<ContentUnitManifest>("ContentUnitManifest");
  registry.Register<ObjectTemplate>("ObjectTemplate");
  registry.Register<SceneAsset>("Scene");
}

}  // namespace Engine
