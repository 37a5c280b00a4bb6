#pragma once

#include <string>
#include <utility>

namespace Engine {

// A designer-set reference to an asset of type T by its address, loaded on demand through
// ContentDatabase::LoadAssetAsync(reference). In data it is the address as a string; an empty
// string or null holds no asset.
template <class T>
class AssetReference {
 public:
  using AssetType = T;

  AssetReference() = default;
  explicit AssetReference(std::string key) : key_(std::move(key)) {}

  const std::string& RuntimeKey() const { return key_; }
  // Whether it holds an asset id at all (not whether that asset exists).
  bool RuntimeKeyIsValid() const { return !key_.empty(); }

  friend bool operator==(const AssetReference&, const AssetReference&) = default;

 private:
  std::string key_;
};

}  // namespace Engine
