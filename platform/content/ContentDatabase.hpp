#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/async/MainThreadQueue.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/content/Asset.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/ContentEntry.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/core/ISceneSource.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Engine {

class AssetBundle;

// The designer-authored content under one root folder, as JSON files:
//   {"$type": "StageConfig", "address": "Stages/Stage01", "labels": ["StageConfigs"],
//    "name": "Stage01", ...the type's own fields}
// "$type" is required; "address", "labels" and "name" (default: the file name without
// extension) are optional. The folder is indexed once, when the database is made: every .json
// file below the root, except under Bundles/ (loaded on demand, see LoadBundle). Files under
// Resources/ are found by path through LoadResource, the others by address and label. A file
// that is too large (over 4 MiB), nested too deep (over 64 levels) or malformed is skipped with
// one error line naming it.
//
// Asynchronous loads complete in the main-thread queue at the start of the next frame, in the
// order they were asked for; each asset is built once and shared. An asset field can refer to
// another asset with {"$ref": "address"}; that one is loaded at the same time. References may
// not form a cycle (shared ownership would keep such assets alive for ever): that load fails.
class ContentDatabase final : public ISceneSource {
 public:
  explicit ContentDatabase(std::filesystem::path root = StoragePaths::DefaultStreamingAssetsPath());
  ~ContentDatabase() override;
  ContentDatabase(const ContentDatabase&) = delete;
  ContentDatabase& operator=(const ContentDatabase&) = delete;

  // The database of this thread (the last made and still alive), or null.
  static ContentDatabase* Current();

  const std::filesystem::path& Root() const { return root_; }
  // Every indexed file, sorted by path.
  const std::vector<ContentEntry>& Entries() const { return entries_; }
  const ContentEntry* FindByAddress(std::string_view address) const;
  const ContentEntry* FindByPath(std::string_view path) const;

  // Fails with ContentException "Unable to load asset with address 'X': <reason>", e.g.
  // "not found", or "it is a 'A', not a 'B'" for an asset of another type.
  template <class T>
  Task<std::shared_ptr<T>> LoadAssetAsync(const std::string& address);
  template <class T>
  Task<std::shared_ptr<T>> LoadAssetAsync(const AssetReference<T>& reference);
  // Every asset with the label that is a T, sorted by address (then path). The callback runs
  // for each in that order, then the task completes with all of them. When any of them fails
  // to load, or none is a T, the task fails and no callback runs.
  template <class T>
  Task<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(const std::string& label,
                                                        std::function<void(const std::shared_ptr<T>&)> onEach = {});
  // Loads are counted and a release counts down; assets stay cached either way, so a release
  // never invalidates what others hold. A release without a load is logged as a warning.
  void Release(const std::string& address);
  void Release(const std::shared_ptr<Asset>& asset);

  // Built-in resources, synchronously, by path under Resources/ without the extension: the
  // file (null when missing, of another type, or broken, which is logged).
  template <class T>
  std::shared_ptr<T> LoadResource(std::string_view path);
  // Every T in the folder Resources/<path> and below (or the file of that name), sorted by path.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllResources(std::string_view path);

  // Indexes the bundle folder Bundles/Android/<name> from its manifest.json:
  //   {"$type": "AssetBundleManifest", "assets": ["Mechanics/Dash.json", ...],
  //    "dependencies": ["other-bundle"]}
  // Throws ContentException when the name is not a plain folder name, the bundle is missing or
  // already loaded, or the manifest or a listed file is broken or outside the bundle folder.
  // Scenes of a loaded bundle load by name like the other scenes (see ResolveSceneName).
  std::shared_ptr<AssetBundle> LoadBundle(const std::string& name);
  // The same at the start of the next frame. While one load of a name is under way, asking
  // again gives that same load, so both callers get the one bundle.
  Task<std::shared_ptr<AssetBundle>> LoadBundleAsync(const std::string& name);
  // A bundle folder laid out the same way somewhere else (a bundle downloaded after install),
  // named by its folder; it then counts as a loaded bundle of that name. Throws as LoadBundle.
  std::shared_ptr<AssetBundle> LoadBundleFromFolder(const std::filesystem::path& folder);
  Task<std::shared_ptr<AssetBundle>> LoadBundleFromFolderAsync(const std::filesystem::path& folder);

  // For loaders: the asset at an address, now; throws ContentException as LoadAssetAsync fails.
  std::shared_ptr<Asset> LoadByAddress(const std::string& address);
  // The asset of one of Entries(), now, whatever its address (or none) and folder: for checks
  // that go through all content. Throws ContentException naming the file and the fault.
  std::shared_ptr<Asset> LoadEntryNow(const ContentEntry& entry);

  // Scenes are assets of type "Scene", found by address or by name, then by name in the loaded
  // bundles.
  std::string ResolveSceneName(const std::string& nameOrAddress) override;
  void BuildScene(const std::string& nameOrAddress, SceneManager& manager, const Scene& scene) override;

 private:
  friend class AssetBundle;
  using AssetCache = std::unordered_map<std::string, std::shared_ptr<Asset>>;
  class AssetContext;

  void Index();
  std::shared_ptr<AssetBundle> LoadBundleFolder(const std::string& name, const std::filesystem::path& folder);
  static ContentEntry ParseEntry(nlohmann::json json, std::string path);
  // Builds (or takes from the cache) the entry's asset. When the outermost load fails, every
  // asset it added to a cache is taken out again.
  std::shared_ptr<Asset> LoadEntry(const ContentEntry& entry, AssetCache& cache);
  std::shared_ptr<Asset> LoadResourceEntry(const ContentEntry& entry);
  std::vector<const ContentEntry*> EntriesWithLabel(const std::string& label) const;
  std::vector<const ContentEntry*> ResourceEntries(std::string_view path) const;
  const ContentEntry* ResourceFile(std::string_view path) const;
  // The scene's entry and, for a scene of a loaded bundle, that bundle.
  const ContentEntry* FindScene(const std::string& nameOrAddress, std::shared_ptr<AssetBundle>* bundle = nullptr) const;
  void CountLoad(const Asset& asset);
  std::string TypeNameOf(const Asset& asset) const;

  template <class T>
  std::shared_ptr<T> Expect(const std::shared_ptr<Asset>& asset, const std::string& prefix) const {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
      throw ContentException(prefix + "it is a '" + TypeNameOf(*asset) + "', not a '" +
                             TypeRegistry::Instance().NameOf<T>() + "'");
    }
    return typed;
  }

  template <class R, class Work>
  Task<R> Deferred(std::string failurePrefix, Work work);
  static MainThreadQueue& RequireQueue();

  std::filesystem::path root_;
  std::vector<ContentEntry> entries_;
  std::unordered_map<std::string, size_t> byAddress_;
  std::unordered_map<std::string, size_t> byPath_;
  AssetCache cache_;
  std::unordered_map<std::string, int> loadCounts_;
  std::unordered_map<std::string, std::weak_ptr<AssetBundle>> bundles_;
  std::unordered_map<std::string, Task<std::shared_ptr<AssetBundle>>> bundleLoadsInFlight_;
  int loadDepth_ = 0;
  std::unordered_set<std::string> loading_;  // being read now, for telling cycles apart
  std::vector<std::pair<AssetCache*, std::string>> addedThisLoad_;
  std::shared_ptr<Detail::DatabaseLink> link_;
};

template <class R, class Work>
Task<R> ContentDatabase::Deferred(std::string failurePrefix, Work work) {
  MainThreadQueue& queue = RequireQueue();
  TaskCompletionSource<R> source;
  Task<R> task = source.GetTask();
  std::weak_ptr<Detail::DatabaseLink> link = link_;
  queue.Post([link, source, work = std::move(work), failurePrefix = std::move(failurePrefix)]() mutable {
    auto alive = link.lock();
    if (!alive || !alive->database) {
      source.SetException(std::make_exception_ptr(ContentException(failurePrefix + ": the content database was shut down")));
      return;
    }
    std::optional<R> result;
    std::exception_ptr error;
    try {
      result.emplace(work(*alive->database));
    } catch (...) {
      error = std::current_exception();
    }
    if (error) {
      source.SetException(error);
    } else {
      source.SetResult(std::move(*result));
    }
  });
  return task;
}

template <class T>
Task<std::shared_ptr<T>> ContentDatabase::LoadAssetAsync(const std::string& address) {
  std::string prefix = "Unable to load asset with address '" + address + "'";
  return Deferred<std::shared_ptr<T>>(prefix, [address, prefix](ContentDatabase& database) {
    std::shared_ptr<T> typed = database.Expect<T>(database.LoadByAddress(address), prefix + ": ");
    database.CountLoad(*typed);
    return typed;
  });
}

template <class T>
Task<std::shared_ptr<T>> ContentDatabase::LoadAssetAsync(const AssetReference<T>& reference) {
  if (!reference.RuntimeKeyIsValid()) {
    return Deferred<std::shared_ptr<T>>("Unable to load asset", [](ContentDatabase&) -> std::shared_ptr<T> {
      throw ContentException("Unable to load asset: the reference holds no asset id");
    });
  }
  return LoadAssetAsync<T>(reference.RuntimeKey());
}

template <class T>
Task<std::vector<std::shared_ptr<T>>> ContentDatabase::LoadAssetsAsync(
    const std::string& label, std::function<void(const std::shared_ptr<T>&)> onEach) {
  std::string prefix = "Unable to load assets with label '" + label + "'";
  return Deferred<std::vector<std::shared_ptr<T>>>(prefix, [label, onEach, prefix](ContentDatabase& database) {
    std::vector<std::shared_ptr<T>> loaded;
    for (const ContentEntry* entry : database.EntriesWithLabel(label)) {
      std::shared_ptr<Asset> asset;
      try {
        asset = database.LoadEntry(*entry, database.cache_);
      } catch (const ContentException& error) {
        throw ContentException(prefix + ": " + error.what());
      }
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) loaded.push_back(std::move(typed));
    }
    if (loaded.empty()) {
      throw ContentException(prefix + ": no asset of type '" + TypeRegistry::Instance().NameOf<T>() +
                             "' has this label");
    }
    for (auto& asset : loaded) database.CountLoad(*asset);
    if (onEach) {
      for (auto& asset : loaded) onEach(asset);
    }
    return loaded;
  });
}

template <class T>
std::shared_ptr<T> ContentDatabase::LoadResource(std::string_view path) {
  const ContentEntry* entry = ResourceFile(path);
  return entry ? std::dynamic_pointer_cast<T>(LoadResourceEntry(*entry)) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> ContentDatabase::LoadAllResources(std::string_view path) {
  std::vector<std::shared_ptr<T>> found;
  for (const ContentEntry* entry : ResourceEntries(path)) {
    if (auto typed = std::dynamic_pointer_cast<T>(LoadResourceEntry(*entry))) found.push_back(std::move(typed));
  }
  return found;
}

}  // namespace Engine
