#pragma once

#include <memory>
#include <string>

#include "platform/localization/LocalizationSettings.hpp"
#include "platform/localization/LocalizedReference.hpp"

namespace BrannicGames::Localization {

// Finds what designers attached to one entry of an asset table.
class MetadataFinder {
 public:
  // The metadata of type T of the entry in the collection's table for the locale; null when the
  // reference is empty, there is no such table or entry, or the entry has no such metadata.
  template <class T>
  static std::shared_ptr<T> FindAssetTableEntryMetadata(const Engine::LocalizationSettings& settings,
                                                        const Engine::TableEntryReference& reference,
                                                        const Engine::Locale& locale) {
    if (reference.tableCollectionName.empty() || reference.entryKey.empty()) return nullptr;
    auto table = settings.GetAssetTable(reference.tableCollectionName, locale.code);
    if (!table || !table->sharedData()) return nullptr;
    const Engine::SharedTableEntry* key = table->sharedData()->FindByKey(reference.entryKey);
    const Engine::AssetTableEntry* entry = key ? table->FindById(key->id) : nullptr;
    return entry ? entry->GetMetadata<T>() : nullptr;
  }
};

}  // namespace BrannicGames::Localization
