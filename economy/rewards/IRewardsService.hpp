#pragma once

#include <memory>

#include "economy/rewards/IReward.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// Grants rewards through the shop, each by its own strategy. Only what the economy needs of the
// rewards service is declared here; the stage work completes it.
class IRewardsService {
 public:
  virtual ~IRewardsService() = default;

  // Buys the reward through the registered shop and, when that succeeded, tells the listeners
  // of given rewards (with the flag that asks them to show nothing).
  virtual Engine::Task<void> GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) = 0;
};

}  // namespace Vantorel
