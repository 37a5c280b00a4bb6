#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace BrannicGames::Analytics {

// Asks the credits to sum the changes of some placements instead of sending each one, and says
// when a sum is to be sent. Nothing in the game provides one yet.
class IAnalyticsSettingsProvider {
 public:
  virtual ~IAnalyticsSettingsProvider() = default;

  virtual std::shared_ptr<IAnalytics> Analytics() = 0;
  virtual std::vector<std::string> CumulativeTransactionsPlacements() = 0;
  // Raised by the provider with a credit name and a placement when it wants that pair's sum sent.
  virtual Engine::Event<const std::string&, const std::string&>& OnLogCumulativeTransaction() = 0;
};

}  // namespace BrannicGames::Analytics
