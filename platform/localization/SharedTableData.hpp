#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {

// One key of a table collection, the same for every locale.
struct SharedTableEntry {
  std::string key;
  std::uint32_t id = 0;
};

// The keys of one table collection, shared by its tables of every locale:
//   {"$type": "SharedTableData", "address": "Localization/General Shared Data",
//    "collection": "General", "keys": ["rarity_common", "rarity_rare"]}
// Ids are the keys' positions counted from 1, so they stay put while keys are only appended.
class SharedTableData final : public Asset {
 public:
  const std::string& collection() const { return collection_; }
  const std::vector<SharedTableEntry>& entries() const { return entries_; }
  const SharedTableEntry* FindByKey(const std::string& key) const;
  const SharedTableEntry* FindById(std::uint32_t id) const;

  void SetCollection(std::string name) { collection_ = std::move(name); }
  // Adds the key at the end unless it is there already; returns its entry.
  const SharedTableEntry& AddKey(const std::string& key);

  // Throws ContentException without a collection name or for a key given twice.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string collection_;
  std::vector<SharedTableEntry> entries_;
};

// Reads what makes a table one of its collection: "shared" (required), "collection" (the shared
// data's when absent, and it must match) and "locale" (required). `kind` names the table in
// faults ("a string table"); throws ContentException.
void ReadTableIdentity(const FieldReader& fields, const std::string& kind, std::shared_ptr<SharedTableData>& shared,
                       std::string& collection, std::string& localeCode);

}  // namespace Engine
