/*
 * Finds and fills one locale's translations in two steps: the shared data turns a key into its id,
 * and the id leads to the text. Setup or Deserialize has to supply the shared data before entries
 * can be set, and both drop the old translations, whose ids belonged to the earlier data.
 */
#include <nlohmann/json.hpp>

#include "platform/localization/StringTable.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

std::optional<std::string> StringTable::Find(const std::string& key) const {
  if (!shared_) return std::nullopt;
  const SharedTableEntry* entry = shared_->FindByKey(key);
  if (!entry) return std::nullopt;
  auto found = byKeyId_.find(entry->id);
  if (found == byKeyId_.end()) return std::nullopt;
  return found->second;
}

void StringTable::Setup(std::shared_ptr<SharedTableData> shared, std::string localeCode) {
  shared_ = std::move(shared);
  collection_ = shared_ ? shared_->collection() : std::string();
  localeCode_ = std::move(localeCode);
  byKeyId_.clear();
}

void StringTable::SetEntry(const std::string& key, std::string translation) {
  if (!shared_) throw std::logic_error("StringTable::SetEntry before Setup");
  // A known key keeps its id, so setting it again replaces the text.
  byKeyId_[shared_->AddKey(key).id] = std::move(translation);
}

void StringTable::Deserialize(const FieldReader& fields) {
  ReadTableIdentity(fields, "a string table", shared_, collection_, localeCode_);
  byKeyId_.clear();
  if (const nlohmann::json* entries = fields.Find("entries")) {
    FieldScope scope = fields.Scope("entries");
    if (!entries->is_object()) scope.Fail("expected an object of key and translation");
    for (const auto& [key, text] : entries->items()) {
      // Loading looks keys up without adding them: with rarity_rare second in the shared list, its
      // text lands under id 2.
      const SharedTableEntry* entry = shared_->FindByKey(key);
      if (!entry) scope.Fail("the key '" + key + "' is not in the shared data of '" + collection_ + "'");
      if (!text.is_string()) scope.Fail("the translation of '" + key + "' is not a text");
      byKeyId_[entry->id] = text.get<std::string>();
    }
  }
}

}  // namespace Engine
