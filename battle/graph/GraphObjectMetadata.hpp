#pragma once

#include <string>
#include <utility>

namespace Vantorel {

// Where an asset referenced by a task field lives. Task fields never hold loaded assets: the
// task loads what it needs from this address.
class GraphObjectMetadata {
 public:
  GraphObjectMetadata() = default;
  GraphObjectMetadata(std::string bundleName, std::string assetPath)
      : bundleName_(std::move(bundleName)), assetPath_(std::move(assetPath)) {}

  const std::string& BundleName() const { return bundleName_; }
  const std::string& AssetPath() const { return assetPath_; }

  friend bool operator==(const GraphObjectMetadata&, const GraphObjectMetadata&) = default;

 private:
  std::string bundleName_;
  std::string assetPath_;
};

}  // namespace Vantorel
