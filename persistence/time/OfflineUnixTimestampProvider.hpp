#pragma once

#include "persistence/time/IUnixTimestampProvider.hpp"

namespace BrannicGames::EpochTime {

// The device's clock. It always has an answer, so the time-out is not used.
class OfflineUnixTimestampProvider : public IUnixTimestampProvider {
 public:
  Engine::Task<std::optional<int64_t>> NowOrNull(int timeOutInSeconds) override;
  int64_t Now() override;
};

}  // namespace BrannicGames::EpochTime
