#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/screen_flow/BundleResourcesProvider.hpp"

namespace BrannicGames::AssetBundleSimplified {

// The process's bundle loader: one provider, made on first use over the current content
// database and scene manager.
class BundleResources {
 public:
  static constexpr const char* BUNDLE_MANIFEST_NAME = BundleResourcesProvider::BUNDLE_MANIFEST_NAME;
  static constexpr const char* PATH_IN_STREAMING_ASSETS = "Bundles/Android";

  // Throws std::logic_error without a content database and scene manager.
  static BundleResourcesProvider& Provider();
  // Drops the provider (and with it every bundle it loaded); the next use makes a new one over
  // the engine current then. For a new engine in the same process, as tests have.
  static void Reset();

  static std::shared_ptr<Engine::AssetBundle> LoadBundle(const std::string& bundleName) {
    return Provider().LoadBundle(bundleName);
  }
  static std::shared_ptr<BundleLoadRequest> LoadBundleAsync(const std::string& bundleName) {
    return Provider().LoadBundleAsync(bundleName);
  }
  static bool IsBundleLoaded(const std::string& bundleName) { return Provider().IsBundleLoaded(bundleName); }
  static void UnloadBundle(const std::string& bundleName) { Provider().UnloadBundle(bundleName); }
  static void UnloadAll() { Provider().UnloadAll(); }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAllAssets(const std::string& bundleName) {
    return Provider().LoadAllAssets<T>(bundleName);
  }
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetPath) {
    return Provider().LoadAsset<T>(bundleName, assetPath);
  }
  template <class T>
  static std::shared_ptr<AssetLoadRequest<T>> LoadAllAssetsAsync(const std::string& bundleName) {
    return Provider().LoadAllAssetsAsync<T>(bundleName);
  }
  template <class T>
  static std::shared_ptr<AssetLoadRequest<T>> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
    return Provider().LoadAssetAsync<T>(bundleName, assetName);
  }
  static std::shared_ptr<SceneLoadRequest> LoadScene(const std::string& bundleName, const std::string& sceneName,
                                                     Engine::LoadSceneMode loadMode) {
    return Provider().LoadScene(bundleName, sceneName, loadMode);
  }
  static Engine::Task<void> UnloadScene(const std::string& bundleName, const std::string& sceneName) {
    return Provider().UnloadScene(bundleName, sceneName);
  }
  static const IDebugInterface& GetDebugInterface() { return Provider().GetDebugInterface(); }
  static std::vector<std::string> GetBundleDependencies(const std::string& bundleName) {
    return Provider().GetBundleDependencies(bundleName);
  }
  static void SetRemoteProvider(std::shared_ptr<IRemoteBundleProvider> provider) {
    Provider().SetRemoteProvider(std::move(provider));
  }
};

}  // namespace BrannicGames::AssetBundleSimplified
