/*
 * Gives a read-only view of the bundle cache, with each call passed straight to the cache so that
 * the answer is current.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/screen_flow/AssetBundleCache.hpp"

namespace BrannicGames::AssetBundleSimplified {

// What the bundle loader holds, for debug screens and tests.
class IDebugInterface {
 public:
  virtual ~IDebugInterface() = default;
  virtual std::map<std::string, int> GetCurrentReferenceCounters() const = 0;
  virtual std::vector<std::string> GetCurrentLoadedBundles() const = 0;
};

class DebugInterface final : public IDebugInterface {
 public:
  // Keeps a reference, not a copy: the cache must outlive this object, and a new cache needs a new
  // DebugInterface.
  explicit DebugInterface(const AssetBundleCache& cache) : cache_(cache) {}
  std::map<std::string, int> GetCurrentReferenceCounters() const override { return cache_.ReferenceCounters(); }
  std::vector<std::string> GetCurrentLoadedBundles() const override { return cache_.LoadedBundleNames(); }

 private:
  const AssetBundleCache& cache_;
};

}  // namespace BrannicGames::AssetBundleSimplified
