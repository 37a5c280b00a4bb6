/*
 * Indexes a folder of JSON files once, then builds assets from the parsed entries on request. The
 * constructor runs Index(), which fills entries_ and two maps of positions into it. Look-ups
 * return pointers into entries_, and LoadEntry turns an entry into an Asset, kept in a cache under
 * the entry's path. References met while an asset reads its fields come back through
 * LoadByAddress, so LoadEntry is re-entrant and keeps its depth, the paths being read and the
 * cache additions in members shared by the nested calls. Scenes and bundles use the same entries
 * and loader, while the Async methods queue their work on the running frame loop.
 */
#include "platform/content/ContentDatabase.hpp"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <typeindex>

#include "platform/content/AssetBundle.hpp"
#include "platform/content/ContentTypes.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/JsonReader.hpp"
#include "platform/content/ObjectTreeBuilder.hpp"
#include "platform/content/SceneAsset.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {
namespace {
// The live instances of this thread, newest last; Current() is the newest.
thread_local std::vector<ContentDatabase*> liveDatabases;
// The closing slash matters: "Resources/Bat.json" matches this prefix, "ResourcesOld/Bat.json"
// does not.
constexpr std::string_view kResources = "Resources/";
constexpr std::string_view kBundlesFolder = "Bundles";
constexpr const char* kSceneType = "Scene";

// The result is a view into the caller's text, so it must not outlive it. A path of slashes alone
// becomes empty, which ResourceEntries takes as the whole Resources folder.
std::string_view TrimSlashes(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return path;
}

bool IsResource(const ContentEntry& entry) { return entry.path.starts_with(kResources); }
}  // namespace

// Assets have no local objects; their references go to other assets of the same database.
class ContentDatabase::AssetContext final : public IFieldContext {
 public:
  explicit AssetContext(ContentDatabase& database) : database_(database) {}
  Object* FindLocal(std::int64_t) const override { return nullptr; }
  // Goes to the database's own address index and cache_, whichever cache the referring asset is
  // being put into. It runs inside the outer LoadEntry, so the nested load counts as one level
  // deeper.
  std::shared_ptr<Asset> LoadReferencedAsset(const std::string& address) override {
    return database_.LoadByAddress(address);
  }

 private:
  ContentDatabase& database_;
};

ContentDatabase::ContentDatabase(std::filesystem::path root)
    : root_(std::move(root)), link_(std::make_shared<Detail::DatabaseLink>()) {
  // Assets, bundles and queued loads hold this link rather than the database itself, so they can
  // outlive it and find out that it is gone.
  link_->database = this;
  liveDatabases.push_back(this);
  RegisterContentTypes(TypeRegistry::Instance());
  Index();
}

ContentDatabase::~ContentDatabase() {
  // Cleared first: a load still waiting in the queue then fails with "was shut down" instead of
  // reaching a destroyed database.
  link_->database = nullptr;
  for (auto& [name, weak] : bundles_) {
    if (auto bundle = weak.lock()) bundle->Unload();
  }
  // Erased by value, not popped, because databases need not be destroyed in the reverse of the
  // order they were made in.
  std::erase(liveDatabases, this);
}

ContentDatabase* ContentDatabase::Current() { return liveDatabases.empty() ? nullptr : liveDatabases.back(); }

MainThreadQueue& ContentDatabase::RequireQueue() {
  FrameLoop* loop = FrameLoop::Current();
  // Deferred calls this before it posts anything, so without a frame loop an Async method throws
  // at the call itself and returns no failed task.
  if (!loop) throw std::logic_error("No frame loop is running: content loads complete on one");
  return loop->GetMainThreadQueue();
}

// ---- index ----

ContentEntry ContentDatabase::ParseEntry(nlohmann::json json, std::string path) {
  // Checks only the fields common to all content. Whether the type is registered is left to
  // LoadEntry, so an unknown type is still indexed and fails when it is loaded.
  if (!json.is_object()) throw ContentException("the file does not hold a JSON object");
  ContentEntry entry;
  auto type = json.find("$type");
  if (type == json.end()) throw ContentException("missing \"$type\"");
  if (!type->is_string() || type->get<std::string>().empty()) throw ContentException("\"$type\" must be a type name");
  entry.type = type->get<std::string>();
  if (auto address = json.find("address"); address != json.end()) {
    if (!address->is_string()) throw ContentException("\"address\" must be a string");
    entry.address = address->get<std::string>();
  }
  if (auto labels = json.find("labels"); labels != json.end()) {
    if (!labels->is_array()) throw ContentException("\"labels\" must be a list of strings");
    for (const auto& label : *labels) {
      if (!label.is_string()) throw ContentException("\"labels\" must be a list of strings");
      entry.labels.push_back(label.get<std::string>());
    }
  }
  if (auto name = json.find("name"); name != json.end()) {
    if (!name->is_string()) throw ContentException("\"name\" must be a string");
    entry.name = name->get<std::string>();
  } else {
    // The stem drops folder and extension: "Stages/Stage01.json" gives "Stage01". The path is
    // moved into the entry further down, so this has to come before that.
    entry.name = std::filesystem::path(path).stem().string();
  }
  entry.path = std::move(path);
  // Moved last, since the iterators used above point into this object. The data is const and
  // shared, so copies of an entry refer to one parsed document.
  entry.json = std::make_shared<const nlohmann::json>(std::move(json));
  return entry;
}

void ContentDatabase::Index() {
  std::error_code error;
  // A missing folder is logged, not thrown: the database still works, with no entries of its own,
  // and can load bundles from other folders.
  if (!std::filesystem::is_directory(root_, error)) {
    Log::Error("Content folder '" + root_.string() + "' does not exist; no content is indexed");
    return;
  }
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  auto options = std::filesystem::directory_options::skip_permission_denied;
  // The error_code forms keep a file system fault from throwing. A failed step ends the walk, and
  // the files collected up to then are still indexed.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, options, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const auto& path = it->path();
    std::string fileName = path.filename().string();
    std::string relative = path.lexically_relative(root_).generic_string();
    // The comparison uses the whole relative path, so only a top-level Bundles folder is passed
    // over; "Stages/Bundles" is walked like the rest.
    if (it->is_directory(error)) {
      // Bundles are indexed when loaded; hidden folders are not content.
      if (relative == kBundlesFolder || fileName.starts_with('.')) it.disable_recursion_pending();
      continue;
    }
    if (fileName.starts_with('.') || path.extension() != ".json" || !it->is_regular_file(error)) continue;
    files.emplace_back(relative, path);
  }
  if (error) Log::Error("Content folder '" + root_.string() + "' could not be read completely: " + error.message());
  // Directory order is unspecified. Sorting makes the order of entries_ repeatable, and with it
  // which of two files keeps a shared address.
  std::sort(files.begin(), files.end());

  for (auto& [relative, path] : files) {
    try {
      entries_.push_back(ParseEntry(JsonReader::ReadFile(path), relative));
    } catch (const ContentException& failure) {
      Log::Error("Skipping content file '" + relative + "': " + failure.what());
    }
  }
  // The maps store positions, so they are filled once entries_ is complete. emplace keeps the
  // first holder of an address: if "A/x.json" and "B/y.json" share one, look-ups give "A/x.json",
  // while the other is still found by path and by label.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const ContentEntry& entry = entries_[i];
    byPath_[entry.path] = i;
    if (entry.address.empty() || IsResource(entry)) continue;
    auto [it, added] = byAddress_.emplace(entry.address, i);
    if (!added) {
      Log::Error("Content files '" + entries_[it->second].path + "' and '" + entry.path + "' have the same address '" +
                 entry.address + "'; '" + entry.path + "' is left out of address look-ups");
    }
  }
}

const ContentEntry* ContentDatabase::FindByAddress(std::string_view address) const {
  auto it = byAddress_.find(std::string(address));
  // Points into entries_, which does not change after Index(), so the pointer holds for the
  // database's lifetime.
  return it == byAddress_.end() ? nullptr : &entries_[it->second];
}

const ContentEntry* ContentDatabase::FindByPath(std::string_view path) const {
  auto it = byPath_.find(std::string(path));
  return it == byPath_.end() ? nullptr : &entries_[it->second];
}

std::vector<const ContentEntry*> ContentDatabase::EntriesWithLabel(const std::string& label) const {
  std::vector<const ContentEntry*> found;
  for (const auto& entry : entries_) {
    if (IsResource(entry)) continue;
    if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) found.push_back(&entry);
  }
  // Deterministic delivery: by address, then by path (entries without an address by path).
  std::stable_sort(found.begin(), found.end(), [](const ContentEntry* a, const ContentEntry* b) {
    const std::string& keyA = a->address.empty() ? a->path : a->address;
    const std::string& keyB = b->address.empty() ? b->path : b->address;
    // Equal keys do occur, as a file left out of the address look-ups over a duplicate is still
    // listed here. The path then decides.
    return keyA != keyB ? keyA < keyB : a->path < b->path;
  });
  return found;
}

std::vector<const ContentEntry*> ContentDatabase::ResourceEntries(std::string_view path) const {
  std::string folder = std::string(kResources) + std::string(TrimSlashes(path));
  std::string file = folder + ".json";
  // With the slash added, "Enemies" matches "Resources/Enemies/Bat.json" and the file
  // "Resources/Enemies.json", but not "Resources/EnemiesOld/Bat.json". An empty path already ends
  // in the slash of the prefix and matches every resource.
  if (!folder.ends_with('/')) folder += '/';
  std::vector<const ContentEntry*> found;
  for (const auto& entry : entries_) {
    if (entry.path == file || entry.path.starts_with(folder)) found.push_back(&entry);
  }
  return found;
}

const ContentEntry* ContentDatabase::ResourceFile(std::string_view path) const {
  return FindByPath(std::string(kResources) + std::string(TrimSlashes(path)) + ".json");
}

// ---- loading ----

std::string ContentDatabase::TypeNameOf(const Asset& asset) const {
  // typeid on the reference gives the asset's actual class, not Asset. A class the registry
  // doesn't know falls back to its C++ name, so an error message can still name it.
  const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(asset)));
  return info ? info->Name() : TypeRegistry::CppName(typeid(asset));
}

std::shared_ptr<Asset> ContentDatabase::LoadEntry(const ContentEntry& entry, AssetCache& cache) {
  // An asset is in the cache from before its fields are read, so a hit may be one that is still
  // being read. If A refers to B and B back to A, the second request for A finds it in loading_
  // and fails.
  if (auto it = cache.find(entry.path); it != cache.end()) {
    // Shared ownership cannot express a cycle without leaking it: refuse it clearly.
    if (loading_.contains(entry.path)) throw ContentException(entry.path + ": a chain of references leads back to it");
    return it->second;
  }
  TypeRegistry& registry = TypeRegistry::Instance();
  if (!registry.Find(entry.type)) throw ContentException(entry.path + ": the type '" + entry.type + "' is not registered");
  std::shared_ptr<Asset> asset = registry.CreateShared<Asset>(entry.type);
  if (!asset) throw ContentException(entry.path + ": the type '" + entry.type + "' is not an asset type");
  asset->name_ = entry.name;
  asset->address_ = entry.address;
  asset->labels_ = entry.labels;
  asset->path_ = entry.path;
  asset->database_ = link_;

  // Must come before Deserialize: without the entry in the cache and in loading_, a cycle of
  // references would recurse without end.
  cache[entry.path] = asset;
  addedThisLoad_.emplace_back(&cache, entry.path);
  loading_.insert(entry.path);
  ++loadDepth_;
  // The failure is held back, not thrown at once, so that loading_, the cache and loadDepth_ are
  // put right first.
  std::exception_ptr failure;
  try {
    AssetContext context(*this);
    FieldReader fields(*entry.json, &context, entry.path);
    asset->Deserialize(fields);
    // These three were taken by ParseEntry rather than by the asset's own Deserialize, so they are
    // named here.
    fields.ReportUnreadFields({"address", "labels", "name"});
  } catch (const ContentException&) {
    failure = std::current_exception();
  } catch (const std::exception& error) {
    // Callers such as LoadByAddress and LoadResourceEntry catch only ContentException, so other
    // standard exceptions are turned into one that names the file.
    failure = std::make_exception_ptr(ContentException(entry.path + ": " + error.what()));
  }
  loading_.erase(entry.path);
  if (failure) cache.erase(entry.path);
  // Say A at depth 1 refers to B and then to C, each read at depth 2. If C fails and A fails with
  // it, the count reaches 0 in A's call, and B is dropped too although it loaded well. Assets
  // cached by earlier loads are not in the list and stay.
  if (--loadDepth_ == 0) {
    // A failed load leaves nothing half-read behind, not even the assets it pulled in.
    if (failure) {
      for (auto& [owner, key] : addedThisLoad_) owner->erase(key);
    }
    addedThisLoad_.clear();
  }
  if (failure) std::rethrow_exception(failure);
  return asset;
}

std::shared_ptr<Asset> ContentDatabase::LoadByAddress(const std::string& address) {
  const std::string prefix = "Unable to load asset with address '" + address + "': ";
  const ContentEntry* entry = FindByAddress(address);
  if (!entry) throw ContentException(prefix + "not found");
  try {
    return LoadEntry(*entry, cache_);
  } catch (const ContentException& error) {
    // Each level of a reference chain adds its own prefix, so the message leads from the address
    // asked for down to the one that failed.
    throw ContentException(prefix + error.what());
  }
}

std::shared_ptr<Asset> ContentDatabase::LoadEntryNow(const ContentEntry& entry) { return LoadEntry(entry, cache_); }

std::shared_ptr<Asset> ContentDatabase::LoadResourceEntry(const ContentEntry& entry) {
  try {
    return LoadEntry(entry, cache_);
  } catch (const ContentException& error) {
    Log::Error("Unable to load resource '" + entry.path + "': " + error.what());
    return nullptr;
  }
}

// Called by the templated asynchronous loads once the type has been checked. Resources, scenes,
// LoadByAddress and LoadEntryNow are not counted, nor are assets pulled in by reference.
void ContentDatabase::CountLoad(const Asset& asset) { ++loadCounts_[asset.path()]; }

void ContentDatabase::Release(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  // The subscript adds a zero for a path never counted, which then takes the warning branch. After
  // two counted loads the releases go 2, 1, 0, and a third one warns.
  int& count = loadCounts_[asset->path()];
  if (count <= 0) {
    Log::Warning("Release of '" + asset->path() + "' without a load to match it");
    return;
  }
  --count;
}

void ContentDatabase::Release(const std::string& address) {
  const ContentEntry* entry = FindByAddress(address);
  // An unknown address and an asset not in the cache both end up as cache_.end(), so one warning
  // covers the two. A cached asset that was never counted gets its warning from the other
  // overload.
  auto cached = entry ? cache_.find(entry->path) : cache_.end();
  if (cached == cache_.end()) {
    Log::Warning("Release of '" + address + "' without a load to match it");
    return;
  }
  Release(cached->second);
}

// ---- scenes ----

const ContentEntry* ContentDatabase::FindScene(const std::string& nameOrAddress,
                                               std::shared_ptr<AssetBundle>* bundle) const {
  // An address held by something other than a scene is no match, and the search goes on by name.
  // Scenes under Resources/ are not found either way.
  if (const ContentEntry* entry = FindByAddress(nameOrAddress); entry && entry->type == kSceneType) return entry;
  for (const auto& entry : entries_) {
    if (entry.type == kSceneType && !IsResource(entry) && entry.name == nameOrAddress) return &entry;
  }
  // Bundles in name order, so two bundles with a scene of one name always give the same one.
  std::vector<std::string> names;
  for (const auto& [name, loaded] : bundles_) names.push_back(name);
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    auto loaded = bundles_.at(name).lock();
    if (!loaded) continue;
    if (const ContentEntry* entry = loaded->FindScene(nameOrAddress)) {
      // Set only for a scene from a bundle; otherwise the caller's pointer is left as it was, so
      // it should start out null.
      if (bundle) *bundle = loaded;
      return entry;
    }
  }
  return nullptr;
}

std::string ContentDatabase::ResolveSceneName(const std::string& nameOrAddress) {
  const ContentEntry* entry = FindScene(nameOrAddress);
  if (!entry) throw ContentException("not found");
  // Given an address, this returns the scene's own name: a scene at "Scenes/Menu" named "Menu"
  // resolves to "Menu".
  return entry->name;
}

void ContentDatabase::BuildScene(const std::string& nameOrAddress, SceneManager& manager, const Scene& scene) {
  // Holds the bundle until the scene is built, because the entry found in it belongs to the
  // bundle.
  std::shared_ptr<AssetBundle> bundle;
  const ContentEntry* entry = FindScene(nameOrAddress, &bundle);
  if (!entry) throw ContentException("not found");
  auto asset = std::dynamic_pointer_cast<SceneAsset>(bundle ? bundle->Load(*this, *entry) : LoadEntry(*entry, cache_));
  if (!asset) throw ContentException(entry->path + ": not a scene");
  ObjectTreeBuilder builder(this, entry->path);
  builder.Build(manager, asset->Objects(), scene);
}

// ---- bundles ----

namespace {

// A bundle's name becomes a folder name: nothing that could leave the bundles folder.
bool IsPlainBundleName(const std::string& name) {
  // The explicit length 3 keeps the zero character in the search set; built from the literal
  // alone, the string would stop before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

std::shared_ptr<AssetBundle> ContentDatabase::LoadBundle(const std::string& name) {
  if (!IsPlainBundleName(name)) throw ContentException("Unable to load bundle '" + name + "': not a bundle name");
  return LoadBundleFolder(name, root_ / "Bundles" / "Android" / name);
}

std::shared_ptr<AssetBundle> ContentDatabase::LoadBundleFromFolder(const std::filesystem::path& folder) {
  // Normalising settles the dots before the name is taken: "dlc/pack/.." becomes "dlc/" and is
  // named "dlc".
  const std::filesystem::path normal = folder.lexically_normal();
  // "dlc/pack/" names its last folder, as "dlc/pack" does.
  const std::string name = (normal.has_filename() ? normal.filename() : normal.parent_path().filename()).string();
  if (!IsPlainBundleName(name)) {
    throw ContentException("Unable to load bundle from '" + folder.string() + "': not a bundle folder");
  }
  return LoadBundleFolder(name, normal);
}

std::shared_ptr<AssetBundle> ContentDatabase::LoadBundleFolder(const std::string& name,
                                                               const std::filesystem::path& folder) {
  const std::string prefix = "Unable to load bundle '" + name + "': ";
  // Names are shared by both ways of loading, so a bundle from another folder also blocks
  // LoadBundle for its name. An expired or unloaded one does not, and is replaced below.
  if (auto it = bundles_.find(name); it != bundles_.end()) {
    if (auto loaded = it->second.lock(); loaded && loaded->isLoaded()) throw ContentException(prefix + "it is already loaded");
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw ContentException(prefix + "not found");

  nlohmann::json manifest;
  try {
    manifest = JsonReader::ReadFile(folder / "manifest.json");
  } catch (const ContentException& failure) {
    throw ContentException(prefix + "manifest.json " + failure.what());
  }
  if (!manifest.is_object()) throw ContentException(prefix + "manifest.json does not hold a JSON object");
  auto assets = manifest.find("assets");
  if (assets == manifest.end() || !assets->is_array()) {
    throw ContentException(prefix + "manifest.json needs \"assets\": a list of files");
  }
  // Only the names are collected and passed to the bundle; nothing here loads the bundles they
  // stand for.
  std::vector<std::string> dependencies;
  if (auto listed = manifest.find("dependencies"); listed != manifest.end()) {
    if (!listed->is_array()) throw ContentException(prefix + "\"dependencies\" must be a list of bundle names");
    for (const auto& dependency : *listed) {
      if (!dependency.is_string()) throw ContentException(prefix + "\"dependencies\" must be a list of bundle names");
      dependencies.push_back(dependency.get<std::string>());
    }
  }

  std::vector<ContentEntry> entries;
  // Used even when the folder lies elsewhere. Index() skips the top-level Bundles folder, so these
  // paths never equal an indexed one, which matters because loading_ is keyed by path for all
  // caches.
  const std::string bundlePath = "Bundles/Android/" + name + "/";
  for (const auto& listed : *assets) {
    if (!listed.is_string()) throw ContentException(prefix + "\"assets\" must be a list of files");
    // Normalised before the check, so "Mechanics/../../x.json" turns into "../x.json" and is
    // refused, while "Mechanics/../x.json" is just "x.json".
    std::filesystem::path relative = std::filesystem::path(listed.get<std::string>()).lexically_normal();
    bool inside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
    if (!inside) throw ContentException(prefix + "'" + listed.get<std::string>() + "' is outside the bundle");
    try {
      // Unlike in Index(), one broken file fails the whole bundle. Nothing has been recorded in
      // bundles_ yet, so there is nothing to undo.
      entries.push_back(ParseEntry(JsonReader::ReadFile(folder / relative), bundlePath + relative.generic_string()));
    } catch (const ContentException& failure) {
      throw ContentException(prefix + "'" + relative.generic_string() + "' " + failure.what());
    }
  }
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle(link_, name, std::move(dependencies), std::move(entries)));
  // A weak pointer: the database does not keep the bundle alive. When its last owner lets go, the
  // name is free to be loaded again.
  bundles_[name] = bundle;
  return bundle;
}

Task<std::shared_ptr<AssetBundle>> ContentDatabase::LoadBundleAsync(const std::string& name) {
  if (auto running = bundleLoadsInFlight_.find(name); running != bundleLoadsInFlight_.end()) return running->second;
  Task<std::shared_ptr<AssetBundle>> load = Deferred<std::shared_ptr<AssetBundle>>(
      "Unable to load bundle '" + name + "'", [name](ContentDatabase& database) {
        // Removed before the load runs, so the entry goes away even if LoadBundle throws, and a
        // later call starts afresh instead of getting the old failure.
        database.bundleLoadsInFlight_.erase(name);
        return database.LoadBundle(name);
      });
  bundleLoadsInFlight_[name] = load;
  return load;
}

Task<std::shared_ptr<AssetBundle>> ContentDatabase::LoadBundleFromFolderAsync(const std::filesystem::path& folder) {
  // Requests are not merged here as in LoadBundleAsync: a second one for the same folder runs by
  // itself and fails while the first one's bundle is still loaded.
  return Deferred<std::shared_ptr<AssetBundle>>(
      "Unable to load bundle from '" + folder.string() + "'",
      [folder](ContentDatabase& database) { return database.LoadBundleFromFolder(folder); });
}

}  // namespace Engine
