/*
 * Holds loaded bundles by name and decides by reference count when to unload them. AddBundle
 * counts a bundle and the dependencies the manifest lists for it; RemoveBundle takes those
 * references back, and a dependency whose count runs out is removed through RemoveBundle in turn.
 * The two must therefore be paired.
 */
#include "presentation/screen_flow/AssetBundleCache.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"

namespace BrannicGames::AssetBundleSimplified {

std::shared_ptr<Engine::AssetBundle> AssetBundleCache::Get(const std::string& bundleName) const {
  auto found = loadedBundles.find(bundleName);
  return found == loadedBundles.end() ? nullptr : found->second;
}

// If A needs only B, adding A gives A and B a count of 1 each, even before B is in memory. Adding
// B as a dependency then leaves its count at 1. A name already present is refused without changing
// a count.
void AssetBundleCache::AddBundle(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle,
                                 bool isDependency) {
  if (Contains(bundleName)) {
    Engine::Log::Error("Can not load two bundles with the same name!");
    return;
  }
  loadedBundles[bundleName] = std::move(bundle);
  if (!isDependency) AddReference(bundleName);
  for (const auto& dependency : manifest->GetAllDependencies(bundleName)) AddReference(dependency);
}

void AssetBundleCache::AddReference(const std::string& bundleName) { ++referenceCounters[bundleName]; }

void AssetBundleCache::RemoveBundle(const std::string& bundleName, bool ignoreReferenceCount) {
  auto found = loadedBundles.find(bundleName);
  if (found == loadedBundles.end()) {
    Engine::Log::Warning(bundleName + " is already unloaded!");
    return;
  }
  // In the example of A and B, this takes B from 1 to 0 and unloads it before A itself is handled.
  for (const auto& dependency : manifest->GetAllDependencies(bundleName)) RemoveDependencyReference(dependency);
  bool unload = ignoreReferenceCount;
  if (auto count = referenceCounters.find(bundleName); count != referenceCounters.end()) {
    // A bundle sent here by RemoveDependencyReference arrives with its count already at 0 and
    // drops to -1, so the test is for 0 or less.
    if (--count->second <= 0 || ignoreReferenceCount) {
      referenceCounters.erase(count);
      unload = true;
    }
  }
  if (!unload) return;
  // Looked up again: releasing the dependencies cannot drop this bundle (only its own count
  // does), but the map may have rehashed meanwhile.
  if (auto bundle = loadedBundles.find(bundleName); bundle != loadedBundles.end()) {
    bundle->second->Unload();
    loadedBundles.erase(bundle);
  }
}

void AssetBundleCache::RemoveDependencyReference(const std::string& bundleName) {
  auto count = referenceCounters.find(bundleName);
  if (count == referenceCounters.end()) {
    Engine::Log::Error("There isn't a reference counter for " + bundleName);
    return;
  }
  if (--count->second <= 0) RemoveBundle(bundleName, false);
}

void AssetBundleCache::Clear() {
  for (auto& [name, bundle] : loadedBundles) bundle->Unload();
  loadedBundles.clear();
  referenceCounters.clear();
}

std::vector<std::string> AssetBundleCache::LoadedBundleNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bundle] : loadedBundles) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace BrannicGames::AssetBundleSimplified
