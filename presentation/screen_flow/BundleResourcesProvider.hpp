#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleManifest.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "presentation/screen_flow/AssetBundleCache.hpp"
#include "presentation/screen_flow/AssetLoadRequest.hpp"
#include "presentation/screen_flow/BundleLoadRequest.hpp"
#include "presentation/screen_flow/DebugInterface.hpp"
#include "presentation/screen_flow/IRemoteBundleProvider.hpp"
#include "presentation/screen_flow/SceneLoadRequest.hpp"

namespace BrannicGames::AssetBundleSimplified {

// Opens the bundles under "Bundles/Android" of the content, keeps each once with a reference
// count, loads what a bundle needs (as the manifest bundle lists it) together with it, and
// loads assets and scenes out of bundles. A remote provider, when one is set, supplies the
// bundles it names from where it downloaded them. Main thread only.
class BundleResourcesProvider {
 public:
  static constexpr const char* BUNDLE_MANIFEST_NAME = "Android";
  static constexpr const char* MANIFEST_ASSET_NAME = "AssetBundleManifest";

  // Loads the manifest bundle now; throws Engine::ContentException when it is missing or holds
  // no manifest.
  BundleResourcesProvider(Engine::ContentDatabase& content, Engine::SceneManager& scenes);
  ~BundleResourcesProvider();
  BundleResourcesProvider(const BundleResourcesProvider&) = delete;
  BundleResourcesProvider& operator=(const BundleResourcesProvider&) = delete;

  void UnloadAll();
  // Releases one reference.
  void UnloadBundle(const std::string& bundleName);
  bool IsBundleLoaded(const std::string& bundleName) const { return assetBundleCache->Contains(bundleName); }
  // Null (with the failure in the log) when the bundle cannot be loaded.
  std::shared_ptr<Engine::AssetBundle> LoadBundle(const std::string& bundleName);
  std::shared_ptr<BundleLoadRequest> LoadBundleAsync(const std::string& bundleName);

  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetPath) {
    auto bundle = LoadBundle(bundleName);
    return bundle ? bundle->LoadAsset<T>(assetPath) : nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets(const std::string& bundleName) {
    auto bundle = LoadBundle(bundleName);
    return bundle ? bundle->LoadAllAssets<T>() : std::vector<std::shared_ptr<T>>{};
  }
  template <class T>
  std::shared_ptr<AssetLoadRequest<T>> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
    return LoadAssetsAsync<T>(bundleName, [assetName](Engine::AssetBundle& bundle) {
      return ToList(bundle.LoadAssetAsync<T>(assetName));
    });
  }
  template <class T>
  std::shared_ptr<AssetLoadRequest<T>> LoadAllAssetsAsync(const std::string& bundleName) {
    return LoadAssetsAsync<T>(bundleName, [](Engine::AssetBundle& bundle) { return bundle.LoadAllAssetsAsync<T>(); });
  }

  // Starts once the bundle is loaded; the engine's single or additive load.
  std::shared_ptr<SceneLoadRequest> LoadScene(const std::string& bundleName, const std::string& sceneName,
                                              Engine::LoadSceneMode loadMode);
  // The engine's unload (invalid when the scene is not loaded); the bundle is released once it
  // has completed.
  Engine::Task<void> UnloadScene(const std::string& bundleName, const std::string& sceneName);

  const IDebugInterface& GetDebugInterface() const { return *debugInterface; }
  std::vector<std::string> GetBundleDependencies(const std::string& bundleName) const {
    return bundlesManifest->GetAllDependencies(bundleName);
  }
  // File loads under way, by bundle name: a second load of a name shares the first.
  size_t AsyncBundleLoadsInFlight() const { return currentAsyncBundleLoadOperations.size(); }
  // None (the default) serves every bundle from the app's own files.
  void SetRemoteProvider(std::shared_ptr<IRemoteBundleProvider> provider) { remoteProvider = std::move(provider); }

 private:
  void Init();
  BundleLoadRequest::BundleTask LoadBundleFileAsync(const std::string& bundleName, bool isDependency);
  std::shared_ptr<Engine::AssetBundle> LoadBundleFile(const std::string& bundleName);
  // The remote provider's download of the bundle, or null for a bundle of the app's own files.
  std::shared_ptr<IBundleDownloadRequest> RemoteRequest(const std::string& bundleName);
  std::shared_ptr<Engine::AssetBundle> LoadRemoteBundle(const std::string& bundleName, IBundleDownloadRequest& request);
  void LoadRemoteDependency(const std::string& bundleName, const std::shared_ptr<IBundleDownloadRequest>& request);

  template <class T, class Start>
  std::shared_ptr<AssetLoadRequest<T>> LoadAssetsAsync(const std::string& bundleName, Start start);
  template <class T>
  static Engine::Task<std::vector<std::shared_ptr<T>>> ToList(Engine::Task<std::shared_ptr<T>> one);

  Engine::ContentDatabase& content;
  Engine::SceneManager& scenes;
  std::shared_ptr<Engine::AssetBundle> manifestBundle;
  std::shared_ptr<const Engine::AssetBundleManifest> bundlesManifest;
  std::unique_ptr<AssetBundleCache> assetBundleCache;
  std::unique_ptr<DebugInterface> debugInterface;
  std::unordered_map<std::string, BundleLoadRequest::BundleTask> currentAsyncBundleLoadOperations;
  // A request that waits for a remote bundle's download, by name. An asynchronous load of a
  // remote bundle that is not fetched fails at once instead of waiting, so nothing is entered
  // here; a load finds one that is.
  std::unordered_map<std::string, std::shared_ptr<BundleLoadRequest>> currentDLCDownloadRequests;
  std::shared_ptr<IRemoteBundleProvider> remoteProvider;
  // Completions that arrive after the provider is gone change nothing.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class T>
Engine::Task<std::vector<std::shared_ptr<T>>> BundleResourcesProvider::ToList(Engine::Task<std::shared_ptr<T>> one) {
  std::shared_ptr<T> asset = co_await one;
  co_return std::vector<std::shared_ptr<T>>{asset};
}

template <class T, class Start>
std::shared_ptr<AssetLoadRequest<T>> BundleResourcesProvider::LoadAssetsAsync(const std::string& bundleName,
                                                                             Start start) {
  auto request = std::make_shared<AssetLoadRequest<T>>();
  auto bundleRequest = LoadBundleAsync(bundleName);
  auto bundleLoaded = bundleRequest->Completion();
  bundleLoaded.ContinueWith([request, bundleLoaded, start] {
    if (auto error = bundleLoaded.Exception()) return request->Fail(error);
    Engine::Task<std::vector<std::shared_ptr<T>>> assets = start(*bundleLoaded.GetResult());
    assets.ContinueWith([request, assets] {
      if (auto error = assets.Exception()) return request->Fail(error);
      request->Finish(assets.GetResult());
    });
  });
  return request;
}

}  // namespace BrannicGames::AssetBundleSimplified
