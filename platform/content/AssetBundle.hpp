#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ContentEntry.hpp"
#include "platform/content/ContentException.hpp"

namespace Engine {

// A loaded bundle folder (see ContentDatabase::LoadBundle). Its assets are built on demand and
// cached in the bundle until it is unloaded.
class AssetBundle {
 public:
  const std::string& name() const { return name_; }
  // The bundles it needs, as its manifest lists them (they are not loaded with it).
  const std::vector<std::string>& dependencies() const { return dependencies_; }
  bool isLoaded() const { return loaded_; }
  // Its files, relative to the bundle folder, in manifest order.
  std::vector<std::string> GetAllAssetNames() const;

  // Every asset of the bundle that is a T, in manifest order. Throws ContentException when the
  // bundle is unloaded or one of them cannot be read.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets();

  // Drops the assets loaded from it; the bundle can then be loaded again.
  void Unload();

 private:
  friend class ContentDatabase;
  AssetBundle(std::weak_ptr<Detail::DatabaseLink> database, std::string name, std::vector<std::string> dependencies,
              std::vector<ContentEntry> entries)
      : database_(std::move(database)),
        name_(std::move(name)),
        dependencies_(std::move(dependencies)),
        entries_(std::move(entries)) {}
  ContentDatabase& RequireLoaded() const;
  std::shared_ptr<Asset> Load(ContentDatabase& database, const ContentEntry& entry);

  std::weak_ptr<Detail::DatabaseLink> database_;
  std::string name_;
  std::vector<std::string> dependencies_;
  std::vector<ContentEntry> entries_;
  ContentDatabase::AssetCache cache_;
  bool loaded_ = true;
};

template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::LoadAllAssets() {
  ContentDatabase& database = RequireLoaded();
  std::vector<std::shared_ptr<T>> found;
  for (const auto& entry : entries_) {
    if (auto typed = std::dynamic_pointer_cast<T>(Load(database, entry))) found.push_back(std::move(typed));
  }
  return found;
}

}  // namespace Engine
