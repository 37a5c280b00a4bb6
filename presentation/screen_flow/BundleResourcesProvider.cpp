/*
 * Loads bundles from the app's own files or, when the remote provider claims the name, from a
 * fetched download, and puts them in a reference-counted cache. The synchronous path logs failures
 * and returns null, while the asynchronous one shares loads of the same name and hands failures to
 * the request. Scene loads build on the asynchronous path. Init must run first, since the other
 * methods rely on the manifest and the cache it makes. Continuations test a weak copy of alive
 * before they touch the provider.
 */
#include "presentation/screen_flow/BundleResourcesProvider.hpp"

#include <stdexcept>

#include "platform/content/ContentException.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::AssetBundleSimplified {

BundleResourcesProvider::BundleResourcesProvider(Engine::ContentDatabase& content, Engine::SceneManager& scenes)
    : content(content), scenes(scenes) {
  Init();
}

// alive is the last member declared and so the first destroyed: the weak copies in pending
// continuations expire before the cache and the maps are gone.
BundleResourcesProvider::~BundleResourcesProvider() = default;

// UnloadAll runs this again, so it replaces the state of an earlier run. The cache is built over
// the manifest and the debug view refers to the cache, hence the order. A reference taken from
// GetDebugInterface does not outlive a second run.
void BundleResourcesProvider::Init() {
  manifestBundle = content.LoadBundle(BUNDLE_MANIFEST_NAME);
  bundlesManifest = manifestBundle->LoadAsset<Engine::AssetBundleManifest>(MANIFEST_ASSET_NAME);
  if (!bundlesManifest) {
    throw Engine::ContentException(std::string("The bundle '") + BUNDLE_MANIFEST_NAME + "' holds no '" +
                                   MANIFEST_ASSET_NAME + "'");
  }
  assetBundleCache = std::make_unique<AssetBundleCache>(bundlesManifest);
  debugInterface = std::make_unique<DebugInterface>(*assetBundleCache);
  currentAsyncBundleLoadOperations.clear();
  currentDLCDownloadRequests.clear();
}

// The remote provider stays set. Init can throw its ContentException from here too.
void BundleResourcesProvider::UnloadAll() {
  manifestBundle->Unload();
  assetBundleCache->Clear();
  Init();
}

void BundleResourcesProvider::UnloadBundle(const std::string& bundleName) {
  Engine::Log::Info("Unloading bundle: " + bundleName);
  assetBundleCache->RemoveBundle(bundleName, false);
}

namespace {

constexpr const char* kRemoteNotFetched = "Remote bundle is not fetched locally";

}  // namespace

// Null sends the caller to the app's own files. With false the request does not load the bundle by
// itself; the callers here do that.
std::shared_ptr<IBundleDownloadRequest> BundleResourcesProvider::RemoteRequest(const std::string& bundleName) {
  if (!remoteProvider || !remoteProvider->IsRemoteBundle(bundleName)) return nullptr;
  return remoteProvider->DownloadBundle(bundleName, false);
}

std::shared_ptr<Engine::AssetBundle> BundleResourcesProvider::LoadBundleFile(const std::string& bundleName) {
  try {
    return content.LoadBundle(bundleName);
  } catch (const Engine::ContentException& error) {
    Engine::Log::Error(error.what());
    return nullptr;
  }
}

std::shared_ptr<Engine::AssetBundle> BundleResourcesProvider::LoadRemoteBundle(const std::string& bundleName,
                                                                               IBundleDownloadRequest& request) {
  try {
    request.LoadBundle();
  } catch (const Engine::ContentException& error) {
    Engine::Log::Error(error.what());
    return nullptr;
  }
  auto bundle = request.Bundle();
  if (!bundle) Engine::Log::Error("The remote bundle '" + bundleName + "' was fetched but did not load");
  return bundle;
}

void BundleResourcesProvider::LoadRemoteDependency(const std::string& bundleName,
                                                   const std::shared_ptr<IBundleDownloadRequest>& request) {
  std::weak_ptr<bool> living = alive;
  // The request may load at once or later; the dependency is cached when it reports.
  auto subscription = std::make_shared<Engine::Subscription>();
  // The request's event owns the handler, so a strong pointer in it would keep the request alive
  // until the handler is removed. The subscription is shared because Add returns it only after the
  // handler has been built.
  std::weak_ptr<IBundleDownloadRequest> weakRequest = request;
  *subscription = request->OnBundleLoaded().Add(
      [this, living, bundleName, subscription, weakRequest](const std::shared_ptr<Engine::AssetBundle>& bundle) {
        if (auto loaded = weakRequest.lock()) loaded->OnBundleLoaded().Remove(*subscription);
        if (living.expired() || !bundle || assetBundleCache->Contains(bundleName)) return;
        // Kept only while a loaded bundle still needs it: one released meanwhile took its
        // reference with it.
        if (assetBundleCache->ReferenceCount(bundleName) <= 0) return;
        assetBundleCache->AddBundle(bundleName, bundle, true);
      });
  try {
    request->LoadBundle();
  } catch (const Engine::ContentException& error) {
    request->OnBundleLoaded().Remove(*subscription);
    Engine::Log::Error(error.what());
  }
}

std::shared_ptr<Engine::AssetBundle> BundleResourcesProvider::LoadBundle(const std::string& bundleName) {
  if (auto cached = assetBundleCache->Get(bundleName)) return cached;
  auto remote = RemoteRequest(bundleName);
  if (remote && !remote->IsBundleFetched()) {
    Engine::Log::Error(kRemoteNotFetched);
    return nullptr;
  }
  Engine::Log::Info("Loading bundle: " + bundleName);
  auto bundle = remote ? LoadRemoteBundle(bundleName, *remote) : LoadBundleFile(bundleName);
  if (!bundle) return nullptr;
  // Cached before its dependencies: the handler in LoadRemoteDependency may run inside the loop,
  // and it drops a dependency for which the cache counts no reference.
  assetBundleCache->AddBundle(bundleName, bundle, false);
  // A dependency that cannot be loaded is logged and passed over, and the caller still gets the
  // main bundle. With "fonts" cached, "icons" remote but not fetched and "audio" in the app's
  // files, the first is skipped, the second logged and the third loaded.
  for (const auto& dependency : bundlesManifest->GetAllDependencies(bundleName)) {
    if (assetBundleCache->Contains(dependency)) continue;
    if (auto remoteDependency = RemoteRequest(dependency)) {
      if (remoteDependency->IsBundleFetched()) {
        LoadRemoteDependency(dependency, remoteDependency);
      } else {
        Engine::Log::Error(kRemoteNotFetched);
      }
      continue;
    }
    if (auto loaded = LoadBundleFile(dependency)) assetBundleCache->AddBundle(dependency, loaded, true);
  }
  return bundle;
}

BundleLoadRequest::BundleTask BundleResourcesProvider::LoadBundleFileAsync(const std::string& bundleName,
                                                                          bool isDependency) {
  // Requests that need the same file while it loads share one task.
  if (auto running = currentAsyncBundleLoadOperations.find(bundleName);
      running != currentAsyncBundleLoadOperations.end()) {
    return running->second;
  }
  BundleLoadRequest::BundleTask load;
  if (auto remote = RemoteRequest(bundleName)) {
    if (!remote->IsBundleFetched()) {
      // Not waited for: nothing would tell the load that a download failed.
      Engine::Log::Error(kRemoteNotFetched);
      return Engine::Tasks::FromException<std::shared_ptr<Engine::AssetBundle>>(std::make_exception_ptr(
          Engine::ContentException(std::string(kRemoteNotFetched) + ": '" + bundleName + "'")));
    }
    load = content.LoadBundleFromFolderAsync(remote->AssetBundlePath());
  } else {
    load = content.LoadBundleAsync(bundleName);
  }
  // Entered before the continuation is attached: should that run at once, its erase must find the
  // entry, or a finished load would stay listed as under way.
  currentAsyncBundleLoadOperations[bundleName] = load;
  std::weak_ptr<bool> living = alive;
  load.ContinueWith([this, living, bundleName, isDependency, load] {
    // Failures reach whoever waits on the request; here they only end the load.
    auto error = load.Exception();
    if (living.expired()) return;
    // Drops the map's copy of the task; the captured copy still holds the result read below.
    currentAsyncBundleLoadOperations.erase(bundleName);
    if (!error) assetBundleCache->AddBundle(bundleName, load.GetResult(), isDependency);
  });
  return load;
}

std::shared_ptr<BundleLoadRequest> BundleResourcesProvider::LoadBundleAsync(const std::string& bundleName) {
  if (auto cached = assetBundleCache->Get(bundleName)) return BundleLoadRequest::Loaded(cached);
  if (auto downloading = currentDLCDownloadRequests.find(bundleName); downloading != currentDLCDownloadRequests.end()) {
    return downloading->second;
  }
  BundleLoadRequest::BundleTask main = LoadBundleFileAsync(bundleName, false);
  std::vector<BundleLoadRequest::BundleTask> dependencies;
  // Cached dependencies are left out of the request; those still loading for another bundle are
  // joined.
  for (const auto& dependency : bundlesManifest->GetAllDependencies(bundleName)) {
    if (!assetBundleCache->Contains(dependency)) dependencies.push_back(LoadBundleFileAsync(dependency, true));
  }
  return BundleLoadRequest::Over(main, std::move(dependencies));
}

std::shared_ptr<SceneLoadRequest> BundleResourcesProvider::LoadScene(const std::string& bundleName,
                                                                     const std::string& sceneName,
                                                                     Engine::LoadSceneMode loadMode) {
  auto request = std::make_shared<SceneLoadRequest>();
  auto bundleLoaded = LoadBundleAsync(bundleName)->Completion();
  std::weak_ptr<bool> living = alive;
  // The request is already with the caller by then, so each outcome goes through it: the bundle's
  // failure, a provider destroyed meanwhile, or the start of the scene load.
  bundleLoaded.ContinueWith([this, living, request, bundleLoaded, sceneName, loadMode] {
    if (auto error = bundleLoaded.Exception()) return request->Fail(error);
    if (living.expired()) {
      return request->Fail(std::make_exception_ptr(std::runtime_error("The bundle loader was shut down")));
    }
    request->Start(scenes.LoadSceneOperation(sceneName, loadMode));
  });
  return request;
}

Engine::Task<void> BundleResourcesProvider::UnloadScene(const std::string& bundleName, const std::string& sceneName) {
  Engine::Task<void> unload = scenes.UnloadSceneAsync(sceneName);
  // No unload was started, so no reference is released.
  if (!unload.IsValid()) return unload;
  std::weak_ptr<bool> living = alive;
  unload.ContinueWith([this, living, bundleName] {
    if (!living.expired()) UnloadBundle(bundleName);
  });
  return unload;
}

}  // namespace BrannicGames::AssetBundleSimplified
