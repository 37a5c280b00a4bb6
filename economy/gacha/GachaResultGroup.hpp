#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/GachaResultEntry.hpp"
#include "economy/gacha/IGachaCloneable.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Gacha {

// One weighted, prioritised group of a gacha box and the entries it holds. The selection ids are
// the pity counters that can force the group (every draw of its box raises them); the reset ids
// go back to 0 when the group is chosen.
//
//   {"$type": "GachaResultGroup", "name": "Standard_Epic", "weight": 7, "priority": 2,
//    "selectionPityCounterIds": ["standard_epic"], "resetPityCounterIds": ["standard_epic"],
//    "resultEntries": [{"$ref": "Gacha/Standard/UnitCard_005"}, ...]}
//
// The lists are read through working copies made at their first read and kept, so a tool can
// replace them for a while (Override...) and put the stored ones back (Reset...).
class GachaResultGroup : public Engine::Asset, public IGachaCloneable<GachaResultGroup> {
 public:
  using EntryList = std::vector<std::shared_ptr<GachaResultEntry>>;
  using IdList = std::vector<std::string>;

  int32_t Weight() const { return weight; }
  int32_t Priority() const { return priority; }
  IdList& SelectionPityCounterIds();
  IdList& ResetPityCounterIds();
  EntryList& ResultEntries();

  void SetWeight(int32_t value) { weight = value; }
  void SetPriority(int32_t value) { priority = value; }
  void SetSelectionPityCounterIds(IdList ids);
  void SetResetPityCounterIds(IdList ids);
  void SetResultEntries(EntryList entries);

  // One entry, uniformly: an index from 0 (included) to the number of entries (excluded).
  // Throws std::logic_error for a group without entries.
  std::shared_ptr<GachaResultEntry> DrawResult();
  // True when one of the ids is a selection id of this group, and for an empty list.
  bool IsSelectableForPityCounterIds(const IdList& pityCounterIds);

  void OverrideResultEntries(EntryList entries) { runtimeCachedEntries = std::move(entries); }
  void ResetResultEntriesOverride() { runtimeCachedEntries = CopyGachaResultEntryList(resultEntries); }

  // A new in-memory group with the same numbers and copies of every list; an entry that can be
  // cloned is, any other leaves an empty place.
  std::shared_ptr<GachaResultGroup> Clone() override;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  static std::optional<IdList> CopyStringList(const std::optional<IdList>& list);
  static std::optional<EntryList> CopyGachaResultEntryList(const std::optional<EntryList>& list);

  int32_t weight = 0;
  int32_t priority = 0;
  std::optional<IdList> selectionPityCounterIds = IdList{};
  std::optional<IdList> resetPityCounterIds = IdList{};
  std::optional<EntryList> resultEntries = EntryList{};

  std::optional<EntryList> runtimeCachedEntries;
  std::optional<IdList> runtimeCachedSelectionPityCounterIds;
  std::optional<IdList> runtimeCachedResetPityCounterIds;
};

}  // namespace BrannicGames::Gacha
