#pragma once

#include <memory>
#include <vector>

#include "services/analytics/IAnalytics.hpp"
#include "services/analytics/IAnalyticsSystem.hpp"

namespace BrannicGames::Analytics {

// The app-level analytics: owns the analytics service and reports the install, the player's
// creation date and session starts through it.
class IAppAnalytics {
 public:
  virtual ~IAppAnalytics() = default;

  // The owned analytics service, registered at start-up as IAnalytics.
  virtual std::shared_ptr<IAnalytics> Analytics() const = 0;
  virtual void LogSessionStart(bool resumedApp) = 0;
  virtual void Init() = 0;
  virtual void AddAnalyticsSystem(const std::vector<std::shared_ptr<IAnalyticsSystem>>& systemsToAdd) = 0;
};

}  // namespace BrannicGames::Analytics
