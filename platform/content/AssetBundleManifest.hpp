#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {

class FieldReader;

// The asset "AssetBundleManifest" of the manifest bundle: every bundle the content ships with
// and the bundles each needs directly.
//   {"$type": "AssetBundleManifest", "name": "AssetBundleManifest",
//    "bundles": [{"name": "screens", "dependencies": ["shared"]}, {"name": "shared"}]}
class AssetBundleManifest : public Asset {
 public:
  struct BundleInfo {
    std::string name;
    std::vector<std::string> dependencies;
    void Deserialize(const FieldReader& fields);
  };

  void Deserialize(const FieldReader& fields) override;

  // The listed bundles, in manifest order.
  std::vector<std::string> GetAllAssetBundles() const;
  // What the bundle needs directly, in manifest order; empty for a bundle not listed.
  std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
  // Everything the bundle needs, directly or through other bundles: its direct dependencies in
  // manifest order, then theirs, each once and never the bundle itself (a cycle in the data
  // cannot make this loop).
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

 private:
  const BundleInfo* Find(const std::string& bundleName) const;

  std::vector<BundleInfo> bundles_;
};

}  // namespace Engine
