#pragma once

#include <cstdint>

namespace BrannicGames {

// Tags of the service packages; written into log lines by member name.
enum class PackageLogTags : int32_t {
  Ads = 0,
  Analytics = 1,
  Audio = 2,
  Database = 3,
  Facebook = 4,
  Localization = 5,
  IAP = 6,
  QVCredits = 7,
  Firebase = 8,
  Webview = 9,
  RemoteConfig = 10,
  Storage = 11,
  DLC = 12,
  SavedState = 13,
  PrivacyPolicy = 14,
};

}  // namespace BrannicGames
