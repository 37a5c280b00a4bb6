#pragma once

#include "persistence/time/IUnixTimestampProvider.hpp"

namespace BrannicGames::EpochTime {

// One server-time source and one device-time source, kept together for the callers that
// choose between them.
class IUnixTimestampProviderHolder {
 public:
  virtual ~IUnixTimestampProviderHolder() = default;
  virtual IUnixTimestampProvider& OnlineProvider() = 0;
  virtual IUnixTimestampProvider& OfflineProvider() = 0;
};

}  // namespace BrannicGames::EpochTime
