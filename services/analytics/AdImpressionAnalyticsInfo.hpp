#pragma once

#include <string>

namespace BrannicGames::Analytics {

// What OnLogAdImpression reports once an ad impression has reached every back-end.
struct AdImpressionAnalyticsInfo {
  double Value = 0.0;
  std::string CurrencyCode;
  std::string AdNetwork;
  std::string UnitId;
  std::string PlacementId;
};

}  // namespace BrannicGames::Analytics
