#pragma once

#include "platform/async/Task.hpp"

namespace BrannicGames::AppUpdater {

class IAppUpdateRequester {
 public:
  virtual ~IAppUpdateRequester() = default;
  // Asks once whether a newer version exists and starts or finishes an update if it can.
  virtual Engine::Task<void> CheckForAppUpdateAndUpdateIfCould() = 0;
};

}  // namespace BrannicGames::AppUpdater
