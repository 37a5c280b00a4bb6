#pragma once

namespace BrannicGames {

// A repeating countdown in game time that callers start, restart and stop.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual bool IsActive() const = 0;
  virtual void Start() = 0;
  virtual void Reset() = 0;
  virtual void Stop() = 0;
};

}  // namespace BrannicGames
