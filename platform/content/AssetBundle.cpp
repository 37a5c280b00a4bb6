/*
 * Finds a bundle's entries and loads them through the linked ContentDatabase, keeping the built
 * assets in the bundle's own cache. RequireLoaded guards loading: it throws once the bundle is
 * unloaded or the database is gone.
 */
#include "platform/content/AssetBundle.hpp"

namespace Engine {

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  const std::string prefix = "Bundles/Android/" + name_ + "/";
  // Only the prefix's length is used, so every entry path has to lie in this bundle's folder: for
  // bundle "ui", "Bundles/Android/ui/a.json" becomes "a.json".
  for (const auto& entry : entries_) names.push_back(entry.path.substr(prefix.size()));
  return names;
}

const ContentEntry* AssetBundle::FindEntry(const std::string& assetName) const {
  const std::string prefix = "Bundles/Android/" + name_ + "/";
  for (const auto& entry : entries_) {
    const std::string relative = entry.path.substr(prefix.size());
    if (entry.name == assetName || relative == assetName || relative == assetName + ".json") return &entry;
  }
  return nullptr;
}

const ContentEntry* AssetBundle::FindScene(const std::string& sceneName) const {
  if (!loaded_) return nullptr;
  for (const auto& entry : entries_) {
    if (entry.type == "Scene" && entry.name == sceneName) return &entry;
  }
  return nullptr;
}

ContentDatabase& AssetBundle::RequireLoaded() const {
  auto link = database_.lock();
  if (!loaded_ || !link || !link->database) throw ContentException("The bundle '" + name_ + "' is not loaded");
  return *link->database;
}

std::shared_ptr<Asset> AssetBundle::Load(ContentDatabase& database, const ContentEntry& entry) {
  try {
    return database.LoadEntry(entry, cache_);
  } catch (const ContentException& error) {
    throw ContentException("Unable to load an asset of the bundle '" + name_ + "': " + error.what());
  }
}

void AssetBundle::Unload() {
  // The entries stay, so names can still be listed, but FindScene and RequireLoaded now refuse.
  loaded_ = false;
  cache_.clear();
}

}  // namespace Engine
