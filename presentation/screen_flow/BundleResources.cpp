/*
 * Owns the single bundle provider and builds it when it is first needed.
 */
#include "presentation/screen_flow/BundleResources.hpp"

#include <stdexcept>

namespace BrannicGames::AssetBundleSimplified {

namespace {
// A local static is built on first call, so it does not depend on the order in which globals are
// initialised.
std::unique_ptr<BundleResourcesProvider>& Instance() {
  static std::unique_ptr<BundleResourcesProvider> provider;
  return provider;
}
}  // namespace

BundleResourcesProvider& BundleResources::Provider() {
  auto& provider = Instance();
  if (!provider) {
    Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    // Thrown before anything is stored, so a later call can succeed once both exist.
    if (!content || !scenes) throw std::logic_error("Asset bundles need the content database and the scene manager");
    provider = std::make_unique<BundleResourcesProvider>(*content, *scenes);
  }
  return *provider;
}

void BundleResources::Reset() { Instance().reset(); }

}  // namespace BrannicGames::AssetBundleSimplified
