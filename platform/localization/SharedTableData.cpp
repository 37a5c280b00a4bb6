/*
 * Maps the keys of a table collection to numeric ids and reads the fields that tie a table to its
 * collection and locale. Lookups scan the entries in order, and ids come from a key's place in the
 * list.
 */
#include "platform/localization/SharedTableData.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

const SharedTableEntry* SharedTableData::FindByKey(const std::string& key) const {
  for (const auto& entry : entries_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

const SharedTableEntry* SharedTableData::FindById(std::uint32_t id) const {
  for (const auto& entry : entries_) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// Ids start at 1, leaving 0 free for KeyId's "unknown": the third key gets id 3. Putting a key in
// the middle of the content's list therefore shifts the ids after it.
const SharedTableEntry& SharedTableData::AddKey(const std::string& key) {
  if (const auto* existing = FindByKey(key)) return *existing;
  entries_.push_back({key, static_cast<std::uint32_t>(entries_.size() + 1)});
  return entries_.back();
}

void SharedTableData::Deserialize(const FieldReader& fields) {
  fields.Read("collection", collection_);
  if (collection_.empty()) fields.Scope("collection").Fail("a table collection needs a name");
  std::vector<std::string> keys;
  fields.Read("keys", keys);
  entries_.clear();
  for (const auto& key : keys) {
    if (key.empty()) fields.Scope("keys").Fail("a key may not be empty");
    // Tested here because AddKey would quietly return the existing entry for a repeated key.
    if (FindByKey(key)) fields.Scope("keys").Fail("the key '" + key + "' is listed twice");
    AddKey(key);
  }
}

void ReadTableIdentity(const FieldReader& fields, const std::string& kind, std::shared_ptr<SharedTableData>& shared,
                       std::string& collection, std::string& localeCode) {
  fields.Read("shared", shared);
  // Must precede the collection checks, which read through shared.
  if (!shared) fields.Scope("shared").Fail(kind + " needs its collection's shared data");
  fields.Read("collection", collection);
  // A table may leave its collection out and take the shared data's name; a name it does give has
  // to match.
  if (collection.empty()) collection = shared->collection();
  if (collection != shared->collection()) {
    fields.Scope("collection").Fail("'" + collection + "' differs from the shared data's '" + shared->collection() + "'");
  }
  fields.Read("locale", localeCode);
  if (localeCode.empty()) fields.Scope("locale").Fail(kind + " needs a locale code");
}

}  // namespace Engine
