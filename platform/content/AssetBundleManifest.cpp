/*
 * Reads the list of bundles and answers what each one needs. Find scans the list in order, so the
 * first of two entries with the same name counts, and the dependency queries build on it.
 */
#include "platform/content/AssetBundleManifest.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"

namespace Engine {

void AssetBundleManifest::BundleInfo::Deserialize(const FieldReader& fields) {
  fields.Read("name", name);
  fields.Read("dependencies", dependencies);
}

void AssetBundleManifest::Deserialize(const FieldReader& fields) { fields.Read("bundles", bundles_); }

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& bundle : bundles_) names.push_back(bundle.name);
  return names;
}

const AssetBundleManifest::BundleInfo* AssetBundleManifest::Find(const std::string& bundleName) const {
  auto found = std::find_if(bundles_.begin(), bundles_.end(), [&](const BundleInfo& b) { return b.name == bundleName; });
  return found == bundles_.end() ? nullptr : &*found;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
  const BundleInfo* bundle = Find(bundleName);
  // A bundle that is not listed has no dependencies here, so GetAllDependencies keeps such a name
  // in its result but follows it no further.
  return bundle ? bundle->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
  std::vector<std::string> all;
  // Breadth first over the list itself: each name is added once, so the walk ends.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as `all` grows while one of its names is read
  auto add = [&](std::string from) {
    for (const auto& dependency : GetDirectDependencies(from)) {
      if (dependency != bundleName && std::find(all.begin(), all.end(), dependency) == all.end()) {
        all.push_back(dependency);
      }
    }
  };
  add(bundleName);
  // The size is read afresh on each round because add appends to the list. If a needs b and c, and
  // b needs c and d, the list starts as b, c and becomes b, c, d once b is visited.
  for (size_t next = 0; next < all.size(); ++next) add(all[next]);
  return all;
}

}  // namespace Engine
