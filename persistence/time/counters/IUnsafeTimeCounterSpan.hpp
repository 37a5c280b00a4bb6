#pragma once

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Spans measured locally by the monotonic clock on top of what was known at this session's
// start: cheap enough for a display that updates every frame, but not checked against the
// time source.
class IUnsafeTimeCounterSpan {
 public:
  virtual ~IUnsafeTimeCounterSpan() = default;
  virtual Database::DateTimeTicks GetUnsafeElapsedTimeSpan() const = 0;
  virtual Database::DateTimeTicks GetUnsafePausedTimeSpan() const = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
