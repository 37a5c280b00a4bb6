/*
 * Forwards a tutorial step to analytics and remembers its index.
 */
#include "stages/progression/FtueAnalyticsSender.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "services/analytics/GameAnalytics.hpp"

namespace Vantorel {

void FtueAnalyticsSender::SendAnalytic(int ftueIndex) {
  if (alreadySentIndexes.contains(ftueIndex)) return;
  if (auto analytics = ServiceLocator::GameServices::GetService<GameAnalytics>())
    analytics->SendFtueStep(std::string(FtueName), ftueIndex);
  // Recorded even when no analytics service was found, so that index is not tried again.
  alreadySentIndexes.insert(ftueIndex);
}

}  // namespace Vantorel
