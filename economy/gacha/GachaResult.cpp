/*
 * Grants the drawn entry as a task, passing along the group it came from.
 */
#include "economy/gacha/GachaResult.hpp"

namespace BrannicGames::Gacha {

Engine::Task<void> GachaResult::ExecuteResultAsync() const {
  // Local copies keep the entry and the group alive while the task is suspended, even if this
  // result is gone by then.
  std::shared_ptr<GachaResultEntry> entry = SelectedEntry;
  std::shared_ptr<GachaResultGroup> group = SelectedEntryResultGroup;
  co_await entry->ExecuteResultAsync(group);
}

}  // namespace BrannicGames::Gacha
