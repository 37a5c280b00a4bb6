#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleManifest.hpp"

namespace BrannicGames::AssetBundleSimplified {

// The loaded bundles with their reference counts. A bundle loaded on its own holds one
// reference, plus one for each loaded bundle that needs it; releasing a bundle releases what it
// needs in the same step, even when the bundle itself stays loaded.
class AssetBundleCache {
 public:
  explicit AssetBundleCache(std::shared_ptr<const Engine::AssetBundleManifest> manifest)
      : manifest(std::move(manifest)) {}

  bool Contains(const std::string& bundleName) const { return loadedBundles.count(bundleName) > 0; }
  std::shared_ptr<Engine::AssetBundle> Get(const std::string& bundleName) const;

  void AddBundle(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle, bool isDependency);
  void RemoveBundle(const std::string& bundleName, bool ignoreReferenceCount);
  // Unloads every cached bundle and forgets all counts.
  void Clear();

  // Sorted by name, so what the debug view lists does not depend on hashing.
  std::map<std::string, int> ReferenceCounters() const { return {referenceCounters.begin(), referenceCounters.end()}; }
  std::vector<std::string> LoadedBundleNames() const;
  // 0 for a bundle without a count.
  int ReferenceCount(const std::string& bundleName) const {
    auto found = referenceCounters.find(bundleName);
    return found == referenceCounters.end() ? 0 : found->second;
  }

 private:
  void AddReference(const std::string& bundleName);
  void RemoveDependencyReference(const std::string& bundleName);

  std::unordered_map<std::string, std::shared_ptr<Engine::AssetBundle>> loadedBundles;
  // May hold a count for a bundle that is not loaded (a dependency not yet in memory).
  std::unordered_map<std::string, int> referenceCounters;
  std::shared_ptr<const Engine::AssetBundleManifest> manifest;
};

}  // namespace BrannicGames::AssetBundleSimplified
