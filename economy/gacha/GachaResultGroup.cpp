/*
 * Holds a group's selection ids, reset ids and entries in two layers, a stored list and a working
 * copy made from it on first read. Reads, draws and pity matching use the working copy; the
 * setters replace the stored list and drop the copy, so the next read starts from the new values.
 * Clone carries both layers over, which keeps an override in force in the clone.
 */
#include "economy/gacha/GachaResultGroup.hpp"

#include <new>
#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/random/Random.hpp"

namespace BrannicGames::Gacha {
namespace {

// The working copy of a stored list, made at its first read.
template <class List>
List& WorkingCopy(std::optional<List>& cached, const std::optional<List>& stored) {
  // An absent stored list reads as empty. Once made, the copy stays even if a caller empties it
  // through the returned reference, because the test is for a value and not for content.
  if (!cached) cached = stored.value_or(List{});
  return *cached;
}

// Reads a list under its name or, for assets of the older layout, its older name.
template <class List>
void ReadEitherName(const Engine::FieldReader& fields, const char* name, const char* olderName,
                    std::optional<List>& list) {
  // Reading into a local list leaves the field as it was when neither name can be read.
  List read;
  if (fields.Read(name, read) || fields.Read(olderName, read)) list = std::move(read);
}

template <class List>
void ReadList(const Engine::FieldReader& fields, const char* name, std::optional<List>& list) {
  List read;
  if (fields.Read(name, read)) list = std::move(read);
}

}  // namespace

GachaResultGroup::IdList& GachaResultGroup::SelectionPityCounterIds() {
  return WorkingCopy(runtimeCachedSelectionPityCounterIds, selectionPityCounterIds);
}

GachaResultGroup::IdList& GachaResultGroup::ResetPityCounterIds() {
  return WorkingCopy(runtimeCachedResetPityCounterIds, resetPityCounterIds);
}

GachaResultGroup::EntryList& GachaResultGroup::ResultEntries() {
  return WorkingCopy(runtimeCachedEntries, resultEntries);
}

void GachaResultGroup::SetSelectionPityCounterIds(IdList ids) {
  selectionPityCounterIds = std::move(ids);
  runtimeCachedSelectionPityCounterIds.reset();
}

void GachaResultGroup::SetResetPityCounterIds(IdList ids) {
  resetPityCounterIds = std::move(ids);
  runtimeCachedResetPityCounterIds.reset();
}

void GachaResultGroup::SetResultEntries(EntryList entries) {
  resultEntries = std::move(entries);
  runtimeCachedEntries.reset();
}

std::shared_ptr<GachaResultEntry> GachaResultGroup::DrawResult() {
  EntryList& entries = ResultEntries();
  // An empty group would index past its list; say which group it is instead.
  if (entries.empty()) throw std::logic_error("The result group '" + name() + "' has no result entries to draw");
  // The upper bound is excluded, so three entries give index 0, 1 or 2. An entry listed twice is
  // twice as likely to come out.
  const int index = Engine::Random::Range(0, static_cast<int>(entries.size()));
  return entries[static_cast<size_t>(index)];
}

bool GachaResultGroup::IsSelectableForPityCounterIds(const IdList& pityCounterIds) {
  if (pityCounterIds.empty()) return true;
  const IdList& selection = SelectionPityCounterIds();
  // One shared id is enough: the ids "a" and "b" match a group that selects by "b" alone.
  for (const std::string& id : pityCounterIds) {
    for (const std::string& own : selection) {
      if (own == id) return true;
    }
  }
  return false;
}

std::optional<GachaResultGroup::IdList> GachaResultGroup::CopyStringList(const std::optional<IdList>& list) {
  return list;
}

std::optional<GachaResultGroup::EntryList> GachaResultGroup::CopyGachaResultEntryList(
    const std::optional<EntryList>& list) {
  // An absent list stays absent rather than turning into an empty one.
  if (!list) return std::nullopt;
  EntryList copy;
  copy.reserve(list->size());
  for (const auto& entry : *list) {
    // The cast looks for exactly IGachaCloneable<GachaResultEntry>; an entry class that implements
    // the template only for its own type does not match.
    auto cloneable = std::dynamic_pointer_cast<IGachaCloneable<GachaResultEntry>>(entry);
    // The null keeps the clone's list as long as the source and in the same order.
    copy.push_back(cloneable ? cloneable->Clone() : nullptr);
  }
  return copy;
}

std::shared_ptr<GachaResultGroup> GachaResultGroup::Clone() {
  std::shared_ptr<GachaResultGroup> clone;
  try {
    clone = std::make_shared<GachaResultGroup>();
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("It was not possible to clone T");
  }
  clone->weight = weight;
  clone->priority = priority;
  clone->selectionPityCounterIds = CopyStringList(selectionPityCounterIds);
  clone->resetPityCounterIds = CopyStringList(resetPityCounterIds);
  clone->runtimeCachedSelectionPityCounterIds = CopyStringList(runtimeCachedSelectionPityCounterIds);
  clone->runtimeCachedResetPityCounterIds = CopyStringList(runtimeCachedResetPityCounterIds);
  clone->resultEntries = CopyGachaResultEntryList(resultEntries);
  // The two layers are cloned separately, so an entry found in both becomes two distinct objects
  // in the clone.
  clone->runtimeCachedEntries = CopyGachaResultEntryList(runtimeCachedEntries);
  return clone;
}

void GachaResultGroup::Deserialize(const Engine::FieldReader& fields) {
  // The capitalised key is read only when the first one reports false; with neither, the weight
  // keeps its value.
  if (!fields.Read("weight", weight)) fields.Read("Weight", weight);
  fields.Read("priority", priority);
  ReadList(fields, "selectionPityCounterIds", selectionPityCounterIds);
  ReadList(fields, "resetPityCounterIds", resetPityCounterIds);
  ReadEitherName(fields, "resultEntries", "ResultEntries", resultEntries);
}

}  // namespace BrannicGames::Gacha
