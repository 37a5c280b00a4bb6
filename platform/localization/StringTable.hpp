#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/content/Asset.hpp"
#include "platform/localization/SharedTableData.hpp"

namespace Engine {

// The translations of one table collection for one locale. Keys come from the collection's
// shared data; a key without a translation here has none in this locale.
//   {"$type": "StringTable", "labels": ["LocalizationTables"], "collection": "General",
//    "locale": "en", "shared": {"$ref": "Localization/General Shared Data"},
//    "entries": {"rarity_common": "Common"}}
class StringTable final : public Asset {
 public:
  const std::string& collection() const { return collection_; }
  const std::string& localeCode() const { return localeCode_; }
  const std::shared_ptr<SharedTableData>& sharedData() const { return shared_; }

  // The translation of the key, or none when the key has none in this table.
  std::optional<std::string> Find(const std::string& key) const;

  // For tables made in code (tests, tools): the shared data gets the key when it lacks it.
  void Setup(std::shared_ptr<SharedTableData> shared, std::string localeCode);
  void SetEntry(const std::string& key, std::string translation);

  // Throws ContentException without shared data, for a collection that differs from the shared
  // data's, or for a translation of a key the shared data does not list.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string collection_;
  std::string localeCode_;
  std::shared_ptr<SharedTableData> shared_;
  std::unordered_map<std::uint32_t, std::string> byKeyId_;
};

}  // namespace Engine
