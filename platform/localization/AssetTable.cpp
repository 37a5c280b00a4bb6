/*
 * Holds one locale's assets by numeric id, while the key names live in the shared table data. A
 * lookup by key goes from the name to the shared id and then to the entry. The table is filled
 * either by Setup followed by SetEntry, or by Deserialize; Setup and Deserialize both drop earlier
 * entries.
 */
#include <nlohmann/json.hpp>

#include "platform/localization/AssetTable.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

const AssetTableEntry* AssetTable::FindById(std::uint32_t keyId) const {
  auto found = entries_.find(keyId);
  return found == entries_.end() ? nullptr : &found->second;
}

// Null means no shared data, a key unknown there, or a known key without an entry in this table.
const AssetTableEntry* AssetTable::FindByKey(const std::string& key) const {
  const SharedTableEntry* shared = shared_ ? shared_->FindByKey(key) : nullptr;
  return shared ? FindById(shared->id) : nullptr;
}

void AssetTable::Setup(std::shared_ptr<SharedTableData> shared, std::string localeCode) {
  shared_ = std::move(shared);
  // Reads shared_ because the parameter was just moved from and is null.
  collection_ = shared_ ? shared_->collection() : std::string();
  localeCode_ = std::move(localeCode);
  // The old ids came from the former shared data and could stand for other keys in the new one.
  entries_.clear();
}

void AssetTable::SetEntry(const std::string& key, std::shared_ptr<Asset> asset,
                          std::vector<std::shared_ptr<Asset>> metadata) {
  if (!shared_) throw std::logic_error("AssetTable::SetEntry before Setup");
  std::uint32_t id = shared_->AddKey(key).id;
  // Setting the same id again replaces the whole entry, metadata included.
  entries_[id] = AssetTableEntry{id, std::move(asset), std::move(metadata)};
}

void AssetTable::Deserialize(const FieldReader& fields) {
  ReadTableIdentity(fields, "an asset table", shared_, collection_, localeCode_);
  entries_.clear();
  if (const nlohmann::json* entries = fields.Find("entries")) {
    FieldScope scope = fields.Scope("entries");
    if (!entries->is_object()) scope.Fail("expected an object of key and entry");
    for (const auto& [key, value] : entries->items()) {
      const SharedTableEntry* shared = shared_->FindByKey(key);
      // Loading does not add keys as SetEntry does through AddKey; an unknown name is an error.
      if (!shared) scope.Fail("the key '" + key + "' is not in the shared data of '" + collection_ + "'");
      FieldReader entryFields(value, fields.Context(), scope.where + ", " + key);
      AssetTableEntry entry;
      entry.keyId = shared->id;
      entryFields.Read("asset", entry.asset);
      entryFields.Read("metadata", entry.metadata);
      entries_[shared->id] = std::move(entry);
    }
  }
}

}  // namespace Engine
