#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/GachaResultEntry.hpp"
#include "economy/gacha/GachaResultGroup.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Gacha {

// The outcome of one draw: the entry, the group it came from and, when pity counters forced the
// draw, which counters were triggered and every group they made eligible.
struct GachaResult {
  std::shared_ptr<GachaResultEntry> SelectedEntry;
  std::shared_ptr<GachaResultGroup> SelectedEntryResultGroup;
  // None when no counter was triggered.
  std::optional<std::vector<std::string>> TriggeredPityCounterIds;
  // None when no counter was triggered.
  std::optional<std::vector<std::shared_ptr<GachaResultGroup>>> FilteredResultGroups;
  std::string DrawProcessLogs;

  void ExecuteResult() const { SelectedEntry->ExecuteResult(SelectedEntryResultGroup); }
  Engine::Task<void> ExecuteResultAsync() const;
};

}  // namespace BrannicGames::Gacha
