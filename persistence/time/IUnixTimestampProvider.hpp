#pragma once

#include <cstdint>
#include <optional>

#include "platform/async/Task.hpp"

namespace BrannicGames::EpochTime {

// A source of the current Unix time in whole seconds.
class IUnixTimestampProvider {
 public:
  virtual ~IUnixTimestampProvider() = default;

  // The current timestamp, or none when the source cannot tell within the time-out.
  virtual Engine::Task<std::optional<int64_t>> NowOrNull(int timeOutInSeconds) = 0;
  virtual int64_t Now() = 0;
};

}  // namespace BrannicGames::EpochTime
