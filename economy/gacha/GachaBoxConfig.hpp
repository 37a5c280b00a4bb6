#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/GachaResult.hpp"
#include "economy/gacha/GachaResultGroup.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Gacha {

// A gacha box: weighted, prioritised result groups, each holding entries. One draw picks a group
// by weight, raises every pity counter the groups select by, lets triggered counters force an
// eligible group, resets the chosen group's counters and draws one of its entries.
//
//   {"$type": "GachaBoxConfig", "address": "Gacha/Standard", "boxName": "Standard",
//    "resultGroups": [{"$ref": "Gacha/Standard/Common"}, ...]}
//
// The draw needs IGachaService in GameServices and uses the engine's global random generator:
// a float for the natural group, a second float when counters are triggered, an int for the
// entry.
class GachaBoxConfig : public Engine::Asset {
 public:
  static constexpr const char* DebugProcessDisabledMessage = "Debug Process Logs not enabled";
  static constexpr const char* newLineDash = "\n - ";
  static constexpr const char* newLineDot = "\n * ";

  const std::string& BoxName() const { return boxName; }
  void SetBoxName(std::string name) { boxName = std::move(name); }
  // The working list of groups, made from the stored list at its first read.
  std::vector<std::shared_ptr<GachaResultGroup>>& ResultGroups();
  void SetResultGroups(std::vector<std::shared_ptr<GachaResultGroup>> groups);

  // One draw. The draw log is kept only with debugProcessLogs in a development build. Throws
  // NoResultGroupForPityCounterIdsException when triggered counters make no group eligible (the
  // counters stay raised), and std::logic_error, before any counter changes, for a box no group
  // can be drawn from, a chosen group without entries, or a missing IGachaService.
  GachaResult DrawResultEntry(bool debugProcessLogs);

  void OverrideResultGroups(std::vector<std::shared_ptr<GachaResultGroup>> groups);
  void ResetResultGroupsOverride();

  // The box's groups and entries for testers; empty outside a development build.
  std::string GetAllGroupsAndEntriesLog();

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::string boxName;
  std::vector<std::shared_ptr<GachaResultGroup>> resultGroups;
  std::optional<std::vector<std::shared_ptr<GachaResultGroup>>> runtimeCachedResultGroups;
};

}  // namespace BrannicGames::Gacha
