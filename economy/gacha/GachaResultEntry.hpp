#pragma once

#include <memory>

#include "platform/async/Task.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Gacha {

class GachaResultGroup;

// What a draw hands out. Each kind of entry grants its own thing.
class GachaResultEntry : public Engine::Asset {
 public:
  // Grants the entry at once; the group it was drawn from is passed along.
  virtual void ExecuteResult(const std::shared_ptr<GachaResultGroup>& resultGroup) = 0;
  // The same as a task.
  virtual Engine::Task<void> ExecuteResultAsync(const std::shared_ptr<GachaResultGroup>& resultGroup) = 0;
};

}  // namespace BrannicGames::Gacha
