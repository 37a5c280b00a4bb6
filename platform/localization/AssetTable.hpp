#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/localization/SharedTableData.hpp"

namespace Engine {

// One localised asset: the asset itself and whatever metadata assets designers attached.
struct AssetTableEntry {
  std::uint32_t keyId = 0;
  std::shared_ptr<Asset> asset;
  std::vector<std::shared_ptr<Asset>> metadata;

  // The first attached metadata of type T, or null.
  template <class T>
  std::shared_ptr<T> GetMetadata() const {
    for (const auto& item : metadata) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) return typed;
    }
    return nullptr;
  }
};

// The localised assets of one table collection for one locale (fonts, say):
//   {"$type": "AssetTable", "labels": ["LocalizationTables"], "collection": "Fonts",
//    "locale": "en", "shared": {"$ref": "Localization/Fonts Shared Data"},
//    "entries": {"Body": {"asset": {"$ref": "Fonts/DejaVuSans SDF"},
//                         "metadata": [{"$ref": "Fonts/DejaVuSans SDF Presets"}]}}}
class AssetTable final : public Asset {
 public:
  const std::string& collection() const { return collection_; }
  const std::string& localeCode() const { return localeCode_; }
  const std::shared_ptr<SharedTableData>& sharedData() const { return shared_; }

  // Null when the table has no entry of that id or key.
  const AssetTableEntry* FindById(std::uint32_t keyId) const;
  const AssetTableEntry* FindByKey(const std::string& key) const;

  // For tables made in code.
  void Setup(std::shared_ptr<SharedTableData> shared, std::string localeCode);
  void SetEntry(const std::string& key, std::shared_ptr<Asset> asset, std::vector<std::shared_ptr<Asset>> metadata = {});

  // Throws ContentException as StringTable does.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string collection_;
  std::string localeCode_;
  std::shared_ptr<SharedTableData> shared_;
  std::unordered_map<std::uint32_t, AssetTableEntry> entries_;
};

}  // namespace Engine
