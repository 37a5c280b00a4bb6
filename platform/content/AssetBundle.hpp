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
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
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
  // The asset named so (its "name", or its file relative to the bundle folder, with or without
  // ".json"), or null when there is none or it is not a T. Throws as LoadAllAssets does.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName);
  // The same, completing at the start of the next frame; they fail when the bundle was unloaded
  // meanwhile.
  template <class T>
  Task<std::vector<std::shared_ptr<T>>> LoadAllAssetsAsync();
  template <class T>
  Task<std::shared_ptr<T>> LoadAssetAsync(const std::string& assetName);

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
  const ContentEntry* FindEntry(const std::string& assetName) const;
  // The entry of a scene asset of this name, or null.
  const ContentEntry* FindScene(const std::string& sceneName) const;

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

template <class T>
std::shared_ptr<T> AssetBundle::LoadAsset(const std::string& assetName) {
  ContentDatabase& database = RequireLoaded();
  const ContentEntry* entry = FindEntry(assetName);
  return entry ? std::dynamic_pointer_cast<T>(Load(database, *entry)) : nullptr;
}

template <class T>
Task<std::vector<std::shared_ptr<T>>> AssetBundle::LoadAllAssetsAsync() {
  std::weak_ptr<AssetBundle> self = weak_from_this();
  return RequireLoaded().Deferred<std::vector<std::shared_ptr<T>>>(
      "Unable to load the assets of the bundle '" + name_ + "'", [self, name = name_](ContentDatabase&) {
        auto bundle = self.lock();
        if (!bundle) throw ContentException("The bundle '" + name + "' is not loaded");
        return bundle->template LoadAllAssets<T>();
      });
}

template <class T>
Task<std::shared_ptr<T>> AssetBundle::LoadAssetAsync(const std::string& assetName) {
  std::weak_ptr<AssetBundle> self = weak_from_this();
  return RequireLoaded().Deferred<std::shared_ptr<T>>(
      "Unable to load '" + assetName + "' of the bundle '" + name_ + "'",
      [self, assetName, name = name_](ContentDatabase&) {
        auto bundle = self.lock();
        if (!bundle) throw ContentException("The bundle '" + name + "' is not loaded");
        return bundle->template LoadAsset<T>(assetName);
      });
}

}  // namespace Engine
